// The window's two modes, the menu's "E&xit" and the system's notices about the session and time.
#include "clock/placement.h"
#include "resources/resource_ids.h"
#include "settings/load_rules.h"
#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

enum class Action { TopWindow, NonTitle, DoubleClick };

struct ToggleCase {
  const char* name;
  DWORD storedTopWindow;
  DWORD storedNonTitle;
  std::vector<Action> actions;
  bool topmost;  // after the actions
  bool captionless;
};

void PrintTo(const ToggleCase& c, std::ostream* os) {
  *os << c.name;
}

class ToggleTest : public ZelvaneTest, public testing::WithParamInterface<ToggleCase> {};

TEST_P(ToggleTest, ActionsSwitchTheModeAtOnceAndExitSavesIt) {
  const ToggleCase& c = GetParam();
  StoredSettings settings;
  settings.numbers = {{L"TopWindow", c.storedTopWindow}, {L"NonTitle", c.storedNonTitle}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Topmost(window), c.storedTopWindow != 0);
  EXPECT_EQ(ModeStyle(window), c.storedNonTitle ? kCaptionlessStyle : kTitledStyle);

  // Each action toggles one mode; waiting for each step keeps a pair of toggles from passing
  // before either has happened.
  bool topmost = c.storedTopWindow != 0;
  bool captionless = c.storedNonTitle != 0;
  for (Action action : c.actions) {
    switch (action) {
      case Action::TopWindow:
        PostCommand(window, IDM_TOPWINDOW);
        topmost = !topmost;
        break;
      case Action::NonTitle:
        PostCommand(window, IDM_NONTITLE);
        captionless = !captionless;
        break;
      case Action::DoubleClick:
        PostDoubleClick(window, 20, 20);
        captionless = !captionless;
        break;
    }
    EXPECT_TRUE(WaitUntil([&] {
      return ModeStyle(window) == (captionless ? kCaptionlessStyle : kTitledStyle) &&
             Topmost(window) == topmost;
    })) << std::hex
        << "style " << ModeStyle(window) << ", exstyle " << ExStyle(window);
  }
  ASSERT_EQ(topmost, c.topmost) << "the case's own expectation";
  ASSERT_EQ(captionless, c.captionless);
  const DWORD style = c.captionless ? kCaptionlessStyle : kTitledStyle;
  // Give any late toggle time to show before the mode is taken as final.
  EXPECT_FALSE(WaitUntil([&] { return ModeStyle(window) != style; }, 300ms));
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(ExStyle(window) & kClockExStyle, kClockExStyle);
  EXPECT_EQ(store::Dword(L"TopWindow"), c.storedTopWindow) << "a toggle is saved only at exit";
  EXPECT_EQ(store::Dword(L"NonTitle"), c.storedNonTitle);

  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"TopWindow"), c.topmost ? 1u : 0u);
  EXPECT_EQ(store::Dword(L"NonTitle"), c.captionless ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ToggleTest,
    testing::Values(
        ToggleCase{"NoActionKeepsStoredModes", 1, 0, {}, true, false},
        ToggleCase{"TopWindowOn", 0, 1, {Action::TopWindow}, true, true},
        ToggleCase{"TopWindowOff", 1, 1, {Action::TopWindow}, false, true},
        ToggleCase{"TopWindowTwice", 0, 1, {Action::TopWindow, Action::TopWindow}, false, true},
        ToggleCase{"CaptionOn", 0, 1, {Action::NonTitle}, false, false},
        ToggleCase{"CaptionOff", 0, 0, {Action::NonTitle}, false, true},
        ToggleCase{"CaptionOffStaysTopmost", 1, 0, {Action::NonTitle}, true, true},
        ToggleCase{"DoubleClickGivesCaption", 0, 1, {Action::DoubleClick}, false, false},
        ToggleCase{"SecondDoubleClickTakesItAway",
                   0,
                   1,
                   {Action::DoubleClick, Action::DoubleClick},
                   false,
                   true},
        ToggleCase{"BothModes", 0, 1, {Action::TopWindow, Action::DoubleClick}, true, false}),
    [](const testing::TestParamInfo<ToggleCase>& tested) { return tested.param.name; });

using WindowTest = ZelvaneTest;

TEST_F(WindowTest, ExitSavesWhereTheWindowWasMovedAndSized) {
  HWND window = StartWith({});
  ASSERT_NE(window, nullptr);
  SetWindowPos(window, nullptr, 210, 330, 420, 160, SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_TRUE(WaitUntil([&] {
    const RECT rect = WindowRect(window);
    return rect.left == 210 && rect.top == 330 && rect.right == 630 && rect.bottom == 490;
  }));

  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XPosi"), 210u);
  EXPECT_EQ(store::Dword(L"YPosi"), 330u);
  EXPECT_EQ(store::Dword(L"XSize"), 420u);
  EXPECT_EQ(store::Dword(L"YSize"), 160u);
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowTest, QueryEndSessionSavesAndTheClockRunsOn) {
  StoredSettings settings;
  settings.numbers = {{L"Speed", 12345678}, {L"TopWindow", 0}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  PostCommand(window, IDM_TOPWINDOW);
  ASSERT_TRUE(WaitUntil([&] { return Topmost(window); }));
  EXPECT_EQ(store::ReadAll().size(), 2u);

  DWORD_PTR answer = 0;
  ASSERT_NE(SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer),
            0);
  EXPECT_NE(answer, 0u) << "the session may end";
  EXPECT_EQ(store::ReadAll().size(), StoredValues().size());
  EXPECT_EQ(store::Dword(L"Speed"), 12345678u);
  EXPECT_EQ(store::Dword(L"TopWindow"), 1u) << "the live modes are what is saved";

  // Still there and still ticking.
  EXPECT_FALSE(app_.WaitForExit(500ms).has_value());
  ASSERT_TRUE(IsWindowVisible(window));
  const FaceLayout face = ExpectedFaceLayout(window, 18, 1);
  const uint64_t line1 = CaptureClient(window).RowsHash(face.line1Top(), face.line1Bottom());
  EXPECT_TRUE(WaitUntil(
      [&] { return CaptureClient(window).RowsHash(face.line1Top(), face.line1Bottom()) != line1; },
      3s));
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

// WM_TIMECHANGE and WM_WININICHANGE: the system clock, the time zone or the regional settings
// changed. The system never sends them here by itself, so the test does.
class SystemNoticeTest : public ZelvaneTest, public testing::WithParamInterface<UINT> {};

TEST_P(SystemNoticeTest, NoticeRepaintsTheWholeFaceAtOnce) {
  HWND window = StartWith({});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));
  const FaceLayout face = ExpectedFaceLayout(window, 18, 1);

  // A patch below both lines, where only a whole repaint draws: the timers leave it alone.
  constexpr COLORREF kPatch = 0x00336699;
  const RECT patch{0, face.height - 6, 30, face.height};
  // A repaint of the start-up still under way may wipe the patch on a loaded machine, so it gets
  // a few tries; a timer that repainted the whole face would wipe it every time.
  bool patchStays = false;
  for (int attempt = 0; attempt < 3 && !patchStays; ++attempt) {
    ASSERT_TRUE(WaitUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }));
    PaintOver(window, patch, kPatch);
    ASSERT_TRUE(WaitUntil([&] { return CaptureClient(window).Count(kPatch, patch) == 180; }));
    patchStays =
        !WaitUntil([&] { return CaptureClient(window).Count(kPatch, patch) == 0; }, 1500ms);
  }
  ASSERT_TRUE(patchStays) << "the timer ticks draw their line only";

  SendMessageTimeoutW(window, GetParam(), 0, 0, SMTO_ABORTIFHUNG, 10000, nullptr);
  // The timers never wipe the patch (above), so only the notice's repaint can.
  EXPECT_TRUE(WaitUntil([&] { return CaptureClient(window).Count(kPatch, patch) == 0; }));
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Messages, SystemNoticeTest,
                         testing::Values(UINT{WM_TIMECHANGE}, UINT{WM_WININICHANGE}),
                         [](const testing::TestParamInfo<UINT>& tested) {
                           return tested.param == WM_TIMECHANGE ? "TimeChange" : "WinIniChange";
                         });

TEST_F(WindowTest, MinimisedAtExitOpensBackOnTheScreen) {
  HWND window = StartWith({});
  ASSERT_NE(window, nullptr);
  ShowWindow(window, SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(window) != 0; }));
  const RECT minimised = WindowRect(window);
  ASSERT_EQ(ExitThroughMenu(), 0u);
  // Whatever rectangle the platform gives a minimised window is what is stored.
  EXPECT_EQ(store::Dword(L"XPosi"), static_cast<DWORD>(minimised.left));
  EXPECT_EQ(store::Dword(L"YPosi"), static_cast<DWORD>(minimised.top));
  EXPECT_EQ(store::Dword(L"XSize"), static_cast<DWORD>(minimised.right - minimised.left));
  EXPECT_EQ(store::Dword(L"YSize"), static_cast<DWORD>(minimised.bottom - minimised.top));

  ASSERT_TRUE(app_.Start());
  window = app_.WaitForWindow();
  ASSERT_NE(window, nullptr);
  // It opens where the start-up rules put that rectangle on the 1024 x 768 screen: back on the
  // screen if need be, and at least 50 x 25. The platform may make it taller still, up to the
  // smallest height it allows a window of its style (27 pixels under Wine).
  ClockSettings expected;
  expected.XPosi = minimised.left;
  expected.YPosi = minimised.top;
  expected.XSize = minimised.right - minimised.left;
  expected.YSize = minimised.bottom - minimised.top;
  ClampPlacement(expected, 1024, 768);
  const RECT rect = WindowRect(window);
  EXPECT_EQ(rect.left, expected.XPosi);
  EXPECT_EQ(rect.top, expected.YPosi);
  EXPECT_EQ(rect.right - rect.left, expected.XSize);
  EXPECT_GE(rect.bottom - rect.top, expected.YSize);
  EXPECT_FALSE(IsIconic(window));
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

}  // namespace
}  // namespace e2e
