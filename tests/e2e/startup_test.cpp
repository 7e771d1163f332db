// Start-up: the first run, the stored place pulled back onto the screen, one copy at a time.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "settings/load_rules.h"
#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

using StartupTest = ZelvaneTest;

DWORD AsDword(const StoredValue& value) {
  DWORD number = 0;
  memcpy(&number, value.data.data(), std::min(value.data.size(), sizeof number));
  return number;
}

TEST_F(StartupTest, FirstRunOpensTheDefaultWindowAndSavesEveryValueOnExit) {
  const int64_t before = LocalTicksNow();
  HWND window = StartWith({});
  ASSERT_NE(window, nullptr);

  const RECT rect = WindowRect(window);
  EXPECT_EQ(rect.left, 50);
  EXPECT_EQ(rect.top, 70);
  EXPECT_EQ(rect.right - rect.left, 350);
  EXPECT_EQ(rect.bottom - rect.top, 135);
  EXPECT_EQ(ModeStyle(window), kCaptionlessStyle);
  EXPECT_EQ(ExStyle(window) & kClockExStyle, kClockExStyle);
  EXPECT_FALSE(Topmost(window));
  EXPECT_EQ(WindowText(window), L"Zelvane - (Speed:99.999900%)");
  // Double-clicks reach the window only with CS_DBLCLKS; changes of size redraw it whole.
  EXPECT_EQ(GetClassLongW(window, GCL_STYLE),
            static_cast<DWORD>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS));

  // White and yellow on black, each in its own line.
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));
  const Capture shot = CaptureClient(window);
  const FaceLayout face = ExpectedFaceLayout(window, 18, 1);
  EXPECT_GT(shot.Count(kDefaultBack), shot.Width() * shot.Height() / 2);
  EXPECT_GT(shot.Count(kDefaultText0, {0, face.line1Top(), face.width, face.line1Bottom()}), 0);
  EXPECT_GT(shot.Count(kDefaultText1, {0, face.line2Top(), face.width, face.line2Bottom()}), 0);
  EXPECT_TRUE(store::ReadAll().empty()) << "nothing is stored before the program ends";

  ASSERT_EQ(ExitThroughMenu(), 0u);
  const int64_t after = LocalTicksNow();

  struct Expected {
    const wchar_t* name;
    DWORD value;
  };
  const Expected numbers[] = {
      {L"XPosi", 50},
      {L"YPosi", 70},
      {L"XSize", 350},
      {L"YSize", 135},
      {L"FontColor0", kDefaultText0},
      {L"FontColor1", kDefaultText1},
      {L"BackColor", kDefaultBack},
      {L"Italic", 1},
      {L"Underline", 0},
      {L"Bold", 0},
      {L"FontSize", 18},
      {L"TopWindow", 0},
      {L"NonTitle", 1},
      {L"TimeFormat", 3},
      {L"Language", 0},
      {L"Speed", 99999900},
      {L"BASE", 1},
      {L"SeeThrough", 0},
      {L"ClickThrough", 0},
      {L"Opacity", 100},
      {L"TrayIcon", 1},
      {L"Outline", 0},
  };
  const StoreContents stored = store::ReadAll();
  EXPECT_EQ(stored.size(), StoredValues().size()) << "exactly the values of the store";
  // Each number's default is stated above (the face name and the start time follow): a value
  // added to the store comes with its own.
  for (const StoredValueRow& value : StoredValues()) {
    const std::string name = value.Name;
    if (value.Kind == StoredKind::Text || name == "StartTime" || name == "StartTime2") continue;
    EXPECT_TRUE(std::any_of(std::begin(numbers), std::end(numbers),
                            [&name](const Expected& number) {
                              return std::wstring(number.name) ==
                                     std::wstring(name.begin(), name.end());
                            }))
        << "no default stated for " << name;
  }
  for (const Expected& number : numbers) {
    SCOPED_TRACE(testing::Message()
                 << "value " << testing::PrintToString(std::wstring(number.name)));
    const auto found = stored.find(number.name);
    ASSERT_NE(found, stored.end());
    EXPECT_EQ(found->second.type, static_cast<DWORD>(REG_DWORD));
    ASSERT_EQ(found->second.data.size(), 4u);
    EXPECT_EQ(AsDword(found->second), number.value);
  }

  // The program writes the five characters without a terminating zero; the platform's
  // RegSetValueExA counts the zero that follows them in memory itself, so either form is the
  // face name and nothing else.
  const auto fontName = stored.find(L"FontName");
  ASSERT_NE(fontName, stored.end());
  EXPECT_EQ(fontName->second.type, static_cast<DWORD>(REG_SZ));
  const std::wstring arial = L"Arial";
  const std::vector<BYTE>& data = fontName->second.data;
  EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(data.data()), data.size() / 2)
                .substr(0, arial.size()),
            arial);
  EXPECT_TRUE(data.size() == 2 * arial.size() ||
              (data.size() == 2 * arial.size() + 2 && data[10] == 0 && data[11] == 0))
      << data.size() << " bytes";

  // An absent start time becomes the moment of start-up.
  const auto low = stored.find(L"StartTime");
  const auto high = stored.find(L"StartTime2");
  ASSERT_NE(low, stored.end());
  ASSERT_NE(high, stored.end());
  EXPECT_EQ(low->second.type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(high->second.type, static_cast<DWORD>(REG_DWORD));
  const int64_t start =
      static_cast<int64_t>((uint64_t{AsDword(high->second)} << 32) | AsDword(low->second));
  constexpr int64_t kSecond = 10000;
  EXPECT_GE(start, before - kSecond);
  EXPECT_LE(start, after + kSecond);
}

struct PlacementCase {
  const char* name;
  int x, y, width, height;  // stored
  int expectedX, expectedY, expectedWidth, expectedHeight;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
  *os << c.name;
}

class PlacementTest : public ZelvaneTest, public testing::WithParamInterface<PlacementCase> {};

// On the 1024 x 768 screen of the test display.
TEST_P(PlacementTest, StoredPlaceIsPulledBackOntoTheScreenAndSavedSo) {
  const PlacementCase& c = GetParam();
  StoredSettings settings;
  settings.numbers = {{L"XPosi", static_cast<DWORD>(c.x)},
                      {L"YPosi", static_cast<DWORD>(c.y)},
                      {L"XSize", static_cast<DWORD>(c.width)},
                      {L"YSize", static_cast<DWORD>(c.height)}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);

  // The platform enlarges a new window to its smallest tracking size, which is above the
  // program's own minimum of 50 x 25; the stored size is then the size the window really has.
  const int width = std::max(c.expectedWidth, GetSystemMetrics(SM_CXMINTRACK));
  const int height = std::max(c.expectedHeight, GetSystemMetrics(SM_CYMINTRACK));
  const RECT rect = WindowRect(window);
  EXPECT_EQ(rect.left, c.expectedX);
  EXPECT_EQ(rect.top, c.expectedY);
  EXPECT_EQ(rect.right - rect.left, width);
  EXPECT_EQ(rect.bottom - rect.top, height);

  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XPosi"), static_cast<DWORD>(c.expectedX));
  EXPECT_EQ(store::Dword(L"YPosi"), static_cast<DWORD>(c.expectedY));
  EXPECT_EQ(store::Dword(L"XSize"), static_cast<DWORD>(width));
  EXPECT_EQ(store::Dword(L"YSize"), static_cast<DWORD>(height));
}

INSTANTIATE_TEST_SUITE_P(
    Screen1024x768, PlacementTest,
    testing::Values(PlacementCase{"OnScreenStays", 200, 300, 400, 150, 200, 300, 400, 150},
                    PlacementCase{"MiddleLeftOfScreen", -32000, 70, 160, 135, 3, 70, 160, 135},
                    PlacementCase{"HalfOffTheLeftEdgeStays", -100, 70, 350, 135, -100, 70, 350,
                                  135},
                    PlacementCase{"AboveTheTop", 50, -1, 350, 135, 50, 3, 350, 135},
                    PlacementCase{"MiddleRightOfScreen", 900, 70, 350, 135, 671, 70, 350, 135},
                    PlacementCase{"MiddleJustOnTheBottomRow", 50, 701, 350, 135, 50, 701, 350, 135},
                    PlacementCase{"MiddleBelowTheBottom", 50, 702, 350, 135, 50, 630, 350, 135},
                    PlacementCase{"FarBottomRight", 5000, 5000, 350, 135, 671, 630, 350, 135},
                    // The positions are corrected with the stored sizes, before these are enlarged.
                    PlacementCase{"TinySizeEnlarged", 50, 70, 10, 5, 50, 70, 50, 25},
                    PlacementCase{"ZeroSizeEnlarged", 50, 70, 0, 0, 50, 70, 50, 25},
                    PlacementCase{"TinyFarBottomRight", 1100, 900, 10, 5, 1011, 760, 50, 25},
                    PlacementCase{"SizeOnlyInLow16Bits", 50, 70, 0x10000 + 400, 0x20000 + 150, 50,
                                  70, 400, 150}),
    [](const testing::TestParamInfo<PlacementCase>& tested) { return tested.param.name; });

TEST_F(StartupTest, SecondCopyEndsAtOnceAndLeavesTheFirstAlone) {
  StoredSettings settings;
  settings.numbers = {{L"XPosi", 120}, {L"YPosi", 140}, {L"Speed", 50000000}};
  HWND first = StartWith(settings);
  ASSERT_NE(first, nullptr);
  const RECT firstRect = WindowRect(first);
  const StoreContents storedBefore = store::ReadAll();

  ZelvaneProcess second;
  ASSERT_TRUE(second.Start());
  EXPECT_EQ(second.WaitForExit(), 0u);

  EXPECT_TRUE(app_.Running());
  EXPECT_EQ(ZelvaneWindows(), std::vector<HWND>{first});
  const RECT rect = WindowRect(first);
  EXPECT_TRUE(EqualRect(&rect, &firstRect));
  EXPECT_EQ(WindowText(first), L"Zelvane - (Speed:50.000000%)");
  EXPECT_EQ(store::ReadAll(), storedBefore) << "the second copy must not write the store";
}

// Two starts fired together, as from a double-click that the shell takes as two: before either
// has its window, each would find no running copy. One of them ends at once with exit code 0.
TEST_F(StartupTest, TwoStartsTogetherLeaveOneCopyWithOneWindow) {
  ZelvaneProcess second;
  ASSERT_TRUE(app_.Start());
  ASSERT_TRUE(second.Start());
  ASSERT_TRUE(WaitUntil([&] { return !app_.Running() || !second.Running(); })) << "both copies run";
  ZelvaneProcess& ended = app_.Running() ? second : app_;
  ZelvaneProcess& running = app_.Running() ? app_ : second;
  EXPECT_EQ(ended.WaitForExit(), 0u);
  ASSERT_NE(running.WaitForWindow(), nullptr);
  EXPECT_EQ(ZelvaneWindows().size(), 1u);
  EXPECT_TRUE(running.Running());
}

}  // namespace
}  // namespace e2e
