// The speed page as a user works it: the coarse and the fine spinner clicked, the Up and Down
// keys in the percent field, the texts beside them, and what OK and Cancel make of the speed.
#include <windows.h>
// UDM_GETPOS, which needs the platform's types first.
#include <commctrl.h>

#include <optional>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/input.h"

namespace e2e {
namespace {

// The position of an up-down control of the program (UDM_GETPOS: its low word, signed).
int SpinnerPosition(HWND spinner) {
  return static_cast<short>(LOWORD(SendMessageW(spinner, UDM_GETPOS, 0, 0)));
}

struct Click {
  int spinner;  // IDC_SPEED_FINE or IDC_SPEED_COARSE
  Arrow arrow;
};

class SpeedPageTest : public ZelvaneTest {
 protected:
  // Starts with the speed and base frame stored and shows the speed page.
  HWND Open(DWORD speed, DWORD base) {
    StoredSettings settings;
    settings.numbers = {{L"Speed", speed}, {L"BASE", base}};
    if (!StartWith(settings)) return nullptr;
    return OpenSettingsPage(Clock(), Tab::Speed);
  }

  // Clicks the arrows in turn and waits for the percent field to read `percent`. A click that
  // changes nothing shows only through the clicks after it, which the platform handles in order.
  bool ClickAndWait(HWND dialog, const std::vector<Click>& clicks, const std::wstring& percent) {
    for (const Click& click : clicks) ClickArrow(PageItem(dialog, click.spinner), click.arrow);
    return WaitUntil([&] { return ControlText(PageItem(dialog, IDC_SPEED_PERCENT)) == percent; });
  }
};

// What the page shows as it opens, for valid and stored out-of-range speeds, and the first step
// from there: a stored speed outside 0..99,999,999 keeps its texts, the spinners stand at the
// nearer end of the range, and the first step leads to a valid speed.
struct OpeningCase {
  const char* name;
  DWORD speed;
  DWORD base;
  const wchar_t* percent;
  const wchar_t* metric;
  const wchar_t* rate;
  int fine, coarse;
  Click first;
  const wchar_t* percentAfter;
};

void PrintTo(const OpeningCase& c, std::ostream* os) {
  *os << c.name;
}

class SpeedPageOpening : public SpeedPageTest, public testing::WithParamInterface<OpeningCase> {};

TEST_P(SpeedPageOpening, ShowsTheSpeedItsTextsAndBothPartsThenSteps) {
  const OpeningCase& c = GetParam();
  HWND dialog = Open(c.speed, c.base);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(PageItem(dialog, IDC_SPEED_PERCENT)), c.percent);
  EXPECT_EQ(ControlText(PageItem(dialog, IDC_SPEED_METRIC)), c.metric);
  EXPECT_EQ(ControlText(PageItem(dialog, IDC_SPEED_RATE)), c.rate);
  EXPECT_EQ(SpinnerPosition(PageItem(dialog, IDC_SPEED_FINE)), c.fine);
  EXPECT_EQ(SpinnerPosition(PageItem(dialog, IDC_SPEED_COARSE)), c.coarse);
  EXPECT_TRUE(ClickAndWait(dialog, {c.first}, c.percentAfter))
      << testing::PrintToString(ControlText(PageItem(dialog, IDC_SPEED_PERCENT)));
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedPageOpening,
                         testing::Values(OpeningCase{"BothParts",
                                                     12'345'678,
                                                     1,
                                                     L"12.345678%",
                                                     L" 37,011,411 m/s (133,241,081 km/h)",
                                                     L"Time:100.77090%",
                                                     5678,
                                                     1234,
                                                     {IDC_SPEED_COARSE, Arrow::Up},
                                                     L"12.355678%"},
                                         OpeningCase{"SlowestOnEarth",
                                                     1,
                                                     0,
                                                     L"0.000001%",
                                                     L" 2.997 m/s (10.792 km/h)",
                                                     L"Time:100.00000%",
                                                     1,
                                                     0,
                                                     {IDC_SPEED_FINE, Arrow::Down},
                                                     L"0.000000%"},
                                         OpeningCase{"DefaultOnTheSpaceship",
                                                     99'999'900,
                                                     1,
                                                     L"99.999900%",
                                                     L" 299,792,158 m/s (1,079,251,769 km/h)",
                                                     L"Time:70710.70%",
                                                     9900,
                                                     9999,
                                                     {IDC_SPEED_FINE, Arrow::Up},
                                                     L"99.999901%"},
                                         OpeningCase{"HalfOfLightOnEarth",
                                                     50'000'000,
                                                     0,
                                                     L"50.000000%",
                                                     L" 149,896,229 m/s (539,626,424 km/h)",
                                                     L"Time:86.60254%",
                                                     0,
                                                     5000,
                                                     {IDC_SPEED_FINE, Arrow::Down},
                                                     L"49.999999%"},
                                         OpeningCase{"StoredMinusOne",
                                                     0xFFFF'FFFF,
                                                     1,
                                                     L"4294.967295%",
                                                     L" 12,875,988,023 m/s (46,353,556,886 km/h)",
                                                     L"Time:100.00000%",
                                                     0,
                                                     0,
                                                     {IDC_SPEED_FINE, Arrow::Up},
                                                     L"0.000001%"},
                                         OpeningCase{"StoredInt32Min",
                                                     0x8000'0000,
                                                     0,
                                                     L"2147.483648%",
                                                     L" 6,437,994,013 m/s (23,176,778,448 km/h)",
                                                     L"Time:0.00000000%",
                                                     0,
                                                     0,
                                                     {IDC_SPEED_FINE, Arrow::Down},
                                                     L"0.000000%"},
                                         OpeningCase{"StoredLightSpeed",
                                                     100'000'000,
                                                     1,
                                                     L"100.000000%",
                                                     L" 299,792,458 m/s (1,079,252,848 km/h)",
                                                     L"Time:2147483647.00%",
                                                     9999,
                                                     9999,
                                                     {IDC_SPEED_FINE, Arrow::Down},
                                                     L"99.999998%"}),
                         [](const testing::TestParamInfo<OpeningCase>& tested) {
                           return tested.param.name;
                         });

// Carry, borrow and the ends of the range, each through real clicks on the spinners' arrows.
struct StepCase {
  const char* name;
  DWORD speed;
  std::vector<Click> clicks;
  const wchar_t* percent;
  int fine, coarse;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << c.name;
}

class SpeedPageSteps : public SpeedPageTest, public testing::WithParamInterface<StepCase> {};

TEST_P(SpeedPageSteps, CarryAndBorrowShowOnBothSpinners) {
  const StepCase& c = GetParam();
  HWND dialog = Open(c.speed, 1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(ClickAndWait(dialog, c.clicks, c.percent))
      << testing::PrintToString(ControlText(PageItem(dialog, IDC_SPEED_PERCENT)));
  EXPECT_EQ(SpinnerPosition(PageItem(dialog, IDC_SPEED_FINE)), c.fine);
  EXPECT_EQ(SpinnerPosition(PageItem(dialog, IDC_SPEED_COARSE)), c.coarse);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, SpeedPageSteps,
    testing::Values(
        // At 0 the fine spinner stays at 0: the step up after it reaches 1, not 0.
        StepCase{"FineDownAtZero",
                 0,
                 {{IDC_SPEED_FINE, Arrow::Down}, {IDC_SPEED_FINE, Arrow::Up}},
                 L"0.000001%",
                 1,
                 0},
        StepCase{"FineDownBorrows", 10'000, {{IDC_SPEED_FINE, Arrow::Down}}, L"0.009999%", 9999, 0},
        StepCase{
            "FineUpCarries", 99'989'999, {{IDC_SPEED_FINE, Arrow::Up}}, L"99.990000%", 0, 9999},
        // At the top the fine spinner stays at 9999: the step down after it reaches 9998.
        StepCase{"FineUpAtTheTop",
                 99'999'999,
                 {{IDC_SPEED_FINE, Arrow::Up}, {IDC_SPEED_FINE, Arrow::Down}},
                 L"99.999998%",
                 9998,
                 9999},
        StepCase{"CoarseBelowZero", 1'234, {{IDC_SPEED_COARSE, Arrow::Down}}, L"0.000000%", 0, 0},
        StepCase{"CoarseAboveTheTop",
                 99'990'005,
                 {{IDC_SPEED_COARSE, Arrow::Up}},
                 L"99.999999%",
                 9999,
                 9999}),
    [](const testing::TestParamInfo<StepCase>& tested) { return tested.param.name; });

// The fine spinner takes the Up and Down keys in the percent field, its buddy.
TEST_F(SpeedPageTest, UpAndDownKeysInThePercentFieldStepTheFineSpinner) {
  HWND dialog = Open(12'345'678, 1);
  ASSERT_NE(dialog, nullptr);
  HWND percent = PageItem(dialog, IDC_SPEED_PERCENT);
  ClickControl(percent);
  SendKey(VK_UP);
  EXPECT_TRUE(WaitUntil([&] { return ControlText(percent) == L"12.345679%"; }))
      << testing::PrintToString(ControlText(percent));
  SendKey(VK_DOWN);
  SendKey(VK_DOWN);
  EXPECT_TRUE(WaitUntil([&] { return ControlText(percent) == L"12.345677%"; }))
      << testing::PrintToString(ControlText(percent));
  EXPECT_EQ(SpinnerPosition(PageItem(dialog, IDC_SPEED_FINE)), 5677);
  EXPECT_EQ(ControlText(PageItem(dialog, IDC_SPEED_METRIC)), L" 37,011,408 m/s (133,241,070 km/h)");
}

// Every ending that keeps the live speed brings the caption and the other clock's refresh pace
// up to date; only OK saves it too. The page itself touches neither. From 99.999997 % of c one
// fine step takes timer 2 from 1939 ms to 238 ms, and Earth's clock, 4,082 and then 5,000 times
// as fast, shows a new minute on every tick: too quick to follow minute by minute, so its line
// keeps the pace of the rate.
struct KeepingCase {
  const char* name;
  enum { OkButton, CloseBox, AltF4 } how;
  DWORD storedSpeed;  // in the store right after the dialog ends
};

void PrintTo(const KeepingCase& c, std::ostream* os) {
  *os << c.name;
}

class SpeedPageKeeping : public SpeedPageTest, public testing::WithParamInterface<KeepingCase> {};

// A point on the close box of a window's caption, as the window's own hit test finds it along
// the top of its frame; nullopt when it has none.
std::optional<POINT> CloseBoxPoint(HWND window) {
  const RECT frame = WindowRect(window);
  for (LONG y = frame.top; y < frame.top + GetSystemMetrics(SM_CYCAPTION) * 2; ++y) {
    for (LONG x = frame.right - 1; x >= frame.left; --x) {
      if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE) return POINT{x, y};
    }
  }
  return std::nullopt;
}

TEST_P(SpeedPageKeeping, TheEndingUpdatesTheCaptionAndThePace) {
  const KeepingCase& c = GetParam();
  HWND dialog = Open(99'999'997, 1);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(WindowText(Clock()), L"Zelvane - (Speed:99.999997%)");
  ASSERT_TRUE(ClickAndWait(dialog, {{IDC_SPEED_FINE, Arrow::Up}}, L"99.999998%"));
  EXPECT_EQ(ControlText(PageItem(dialog, IDC_SPEED_RATE)), L"Time:500000.00%");
  const FaceLayout face = ExpectedFaceLayout(Clock(), 18, 1);
  const RowBand line1{face.line1Top(), face.line1Bottom()};
  const RowBand line2{face.line2Top(), face.line2Bottom()};
  // Each count lasts three changes of this computer's line: two to three seconds of its time.
  const BandChanges whileOpen = CountBandChanges(Clock(), line1, line2, 3);
  ASSERT_TRUE(whileOpen.Reached) << "this computer's line changes every second";
  EXPECT_LE(whileOpen.Second, 3)
      << "the old pace of one tick in two seconds while the dialog is open";
  EXPECT_EQ(WindowText(Clock()), L"Zelvane - (Speed:99.999997%)") << "until the dialog ends";

  switch (c.how) {
    case KeepingCase::OkButton:
      ClickControl(GetDlgItem(dialog, IDOK));
      break;
    case KeepingCase::CloseBox: {
      const std::optional<POINT> closeBox = CloseBoxPoint(dialog);
      ASSERT_TRUE(closeBox.has_value()) << "the dialog shows its close box";
      ClickAt(*closeBox);
      break;
    }
    case KeepingCase::AltF4:
      SendKey(VK_F4, {VK_MENU});
      break;
  }
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_EQ(WindowText(Clock()), L"Zelvane - (Speed:99.999998%)");
  EXPECT_EQ(store::Dword(L"Speed"), c.storedSpeed);
  const BandChanges afterwards = CountBandChanges(Clock(), line1, line2, 3);
  ASSERT_TRUE(afterwards.Reached) << "this computer's line changes every second";
  EXPECT_GE(afterwards.Second, 6) << "about fifteen ticks in three seconds";
}

INSTANTIATE_TEST_SUITE_P(Endings, SpeedPageKeeping,
                         testing::Values(KeepingCase{"OkButton", KeepingCase::OkButton, 99'999'998},
                                         KeepingCase{"CloseBox", KeepingCase::CloseBox, 99'999'997},
                                         KeepingCase{"AltF4", KeepingCase::AltF4, 99'999'997}),
                         [](const testing::TestParamInfo<KeepingCase>& tested) {
                           return tested.param.name;
                         });

// One coarse step down from 99.999999 % of c shortens the other party's label from
// «Earth - (time:707106.79%)  » to «Earth - (time:7070.89%)  », and the page repaints the face
// without erasing it: nothing of the longer label may stay after the shorter one.
TEST_F(SpeedPageTest, AShorterRateLabelLeavesNothingOfTheLongerOne) {
  constexpr COLORREF kBack = 0x00402010;
  constexpr COLORREF kText1 = 0x00F060A0;
  StoredSettings settings;
  settings.numbers = {{L"XPosi", 10},   {L"YPosi", 10},         {L"XSize", 500},
                      {L"YSize", 200},  {L"BackColor", kBack},  {L"FontColor1", kText1},
                      {L"Italic", 0},   {L"Bold", 1},           {L"NonTitle", 1},
                      {L"FontSize", 0}, {L"Speed", 99'999'999}, {L"BASE", 1}};
  ASSERT_NE(StartWith(settings), nullptr);
  // The smallest font keeps the long label well inside the window.
  const FaceLayout face = ExpectedFaceLayout(Clock(), 0, 1);
  ASSERT_TRUE(face.labels);
  const RECT label2{0, face.height / 2, face.width, face.height / 2 + face.textHeight};
  const int f = face.textHeight;
  const int longRight = 5 + TextWidth(L"Arial", f, true, false, L"Earth - (time:707106.79%)");
  const int shortRight = 5 + TextWidth(L"Arial", f, true, false, L"Earth - (time:7070.89%)");
  ASSERT_LT(shortRight, longRight - f / 2) << "the tail to look for is wider than a stroke";
  HWND dialog = OpenSettingsPage(Clock(), Tab::Speed);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(WaitUntil([&] {
    return CaptureClient(Clock()).Bounds(kText1, label2).right > shortRight;
  })) << "the long label shows";

  ASSERT_TRUE(ClickAndWait(dialog, {{IDC_SPEED_COARSE, Arrow::Down}}, L"99.989999%"));
  RECT drawn{};
  EXPECT_TRUE(WaitUntil([&] {
    drawn = CaptureClient(Clock()).Bounds(kText1, label2);
    return drawn.right > 0 && drawn.right <= shortRight;
  })) << "the label's ink ends at "
      << drawn.right << ", the short label at " << shortRight;
}
// Cancel puts the speed back: the next opening shows it, the caption never changed, and the
// store still holds the old value.
TEST_F(SpeedPageTest, CancelRestoresTheSpeed) {
  HWND dialog = Open(12'345'678, 1);
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ClickAndWait(dialog, {{IDC_SPEED_COARSE, Arrow::Up}, {IDC_SPEED_FINE, Arrow::Up}},
                           L"12.355679%"));
  ClickControl(GetDlgItem(dialog, IDCANCEL));
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_EQ(WindowText(Clock()), L"Zelvane - (Speed:12.345678%)");
  EXPECT_EQ(store::Dword(L"Speed"), 12'345'678u);

  dialog = OpenSettingsPage(Clock(), Tab::Speed);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(PageItem(dialog, IDC_SPEED_PERCENT)), L"12.345678%");
  EXPECT_EQ(SpinnerPosition(PageItem(dialog, IDC_SPEED_FINE)), 5678);
  EXPECT_EQ(SpinnerPosition(PageItem(dialog, IDC_SPEED_COARSE)), 1234);
}

}  // namespace
}  // namespace e2e
