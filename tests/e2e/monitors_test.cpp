// The clock keeps its monitor: on a display of two monitors, the stored place is pulled back
// onto the monitor that holds it, not onto the primary; both dialogs open beside a clock on the
// second monitor; a move there is saved and restored at the next start; and the arrow keys stop
// at the second monitor's edges as at the primary's, and carry the clock across the seam. Each
// layout runs in a session of its own (tools/wine-session.sh --display right, left or above); on
// any other display its cases skip themselves.
#include <algorithm>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/window_keys.h"

namespace e2e {
namespace {

constexpr RECT kPrimary{0, 0, 1024, 768};

// The two monitors of a layout of tools/virtual-display.sh, as Windows places them: the
// primary at the origin and an 800 x 600 monitor beside it.
struct Layout {
  const char* name;  // as wine-session.sh --display names it
  RECT second;
};
constexpr Layout kRightOfPrimary{"right", {1024, 0, 1824, 600}};
constexpr Layout kLeftOfPrimary{"left", {-800, 0, 0, 600}};
constexpr Layout kAbovePrimary{"above", {0, -600, 800, 0}};

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM found) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  if (GetMonitorInfoW(monitor, &info)) {
    reinterpret_cast<std::vector<RECT>*>(found)->push_back(info.rcMonitor);
  }
  return TRUE;
}

bool SameRect(const RECT& a, const RECT& b) {
  return EqualRect(&a, &b) != FALSE;
}

// Whether the platform shows exactly the layout's two monitors, the primary first or second.
bool Shows(const Layout& layout) {
  std::vector<RECT> monitors;
  EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  if (monitors.size() != 2) return false;
  const bool primaryFirst = SameRect(monitors[0], kPrimary) && SameRect(monitors[1], layout.second);
  const bool primarySecond =
      SameRect(monitors[1], kPrimary) && SameRect(monitors[0], layout.second);
  return GetSystemMetrics(SM_CMONITORS) == 2 && (primaryFirst || primarySecond);
}

// The cases of a layout skip themselves on any other display; in the layout's own session a
// skip fails the run (tests/e2e/CMakeLists.txt).
#define SKIP_UNLESS_THE_DISPLAY_SHOWS(layout) \
  if (!Shows(layout)) GTEST_SKIP() << "needs wine-session.sh --display " << (layout).name

bool Within(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

struct StartCase {
  const char* name;
  const Layout* layout;
  int x, y;  // stored, with the default size of 350 x 135
  int expectedX, expectedY;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  *os << c.name;
}

class MonitorStartTest : public ZelvaneTest, public testing::WithParamInterface<StartCase> {};

TEST_P(MonitorStartTest, StoredPlaceIsPulledBackOntoItsOwnMonitorAndSavedSo) {
  const StartCase& c = GetParam();
  SKIP_UNLESS_THE_DISPLAY_SHOWS(*c.layout);
  StoredSettings settings;
  settings.numbers = {{L"XPosi", static_cast<DWORD>(c.x)}, {L"YPosi", static_cast<DWORD>(c.y)}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  const RECT rect = WindowRect(window);
  EXPECT_EQ(rect.left, c.expectedX);
  EXPECT_EQ(rect.top, c.expectedY);
  EXPECT_EQ(rect.right - rect.left, 350);
  EXPECT_EQ(rect.bottom - rect.top, 135);

  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XPosi"), static_cast<DWORD>(c.expectedX));
  EXPECT_EQ(store::Dword(L"YPosi"), static_cast<DWORD>(c.expectedY));
}

// Where one screen would have pulled each back: 1200 and 1700 to 671, -600 and -1000 to 3, a
// top of -400 or -700 to 3.
INSTANTIATE_TEST_SUITE_P(
    RightOfPrimary, MonitorStartTest,
    testing::Values(
        StartCase{"OnTheSecondMonitorStays", &kRightOfPrimary, 1200, 70, 1200, 70},
        StartCase{"MiddleRightOfTheSecondComesBack", &kRightOfPrimary, 1700, 70, 1471, 70},
        StartCase{"MiddleBelowTheShorterSecondComesBack", &kRightOfPrimary, 1200, 540, 1200, 462},
        // Below the second monitor and right of the primary, where no monitor is: the second
        // is the nearest.
        StartCase{"InTheCornerNoMonitorCovers", &kRightOfPrimary, 1400, 650, 1400, 462},
        StartCase{"FarRightComesOntoTheSecond", &kRightOfPrimary, 5000, 70, 1471, 70},
        // Across the seam: mostly on the second, whose left edge its middle is right of.
        StartCase{"AcrossTheSeamStays", &kRightOfPrimary, 900, 70, 900, 70},
        // The primary's own cases are those of one screen.
        StartCase{"OnThePrimaryBelowItsBottom", &kRightOfPrimary, 50, 702, 50, 630}),
    [](const testing::TestParamInfo<StartCase>& tested) { return tested.param.name; });

INSTANTIATE_TEST_SUITE_P(
    LeftOfPrimary, MonitorStartTest,
    testing::Values(StartCase{"LeftOfThePrimaryStays", &kLeftOfPrimary, -600, 70, -600, 70},
                    StartCase{"MiddlePastItsLeftEdgeComesBack", &kLeftOfPrimary, -1000, 70, -797,
                              70},
                    StartCase{"FarLeftComesOntoIt", &kLeftOfPrimary, -32000, 70, -797, 70},
                    StartCase{"MiddleBelowItComesBack", &kLeftOfPrimary, -600, 540, -600, 462},
                    StartCase{"OnThePrimaryRightOfItsEdge", &kLeftOfPrimary, 900, 70, 671, 70}),
    [](const testing::TestParamInfo<StartCase>& tested) { return tested.param.name; });

INSTANTIATE_TEST_SUITE_P(
    AbovePrimary, MonitorStartTest,
    testing::Values(StartCase{"AboveThePrimaryStays", &kAbovePrimary, 100, -400, 100, -400},
                    StartCase{"AboveItsTopComesBack", &kAbovePrimary, 100, -700, 100, -597},
                    StartCase{"MiddleRightOfItComesBack", &kAbovePrimary, 700, -400, 447, -400}),
    [](const testing::TestParamInfo<StartCase>& tested) { return tested.param.name; });

struct DialogCase {
  const char* name;
  const Layout* layout;
  WORD command;
  int clockX, clockY;
  bool leftHalf, upperHalf;  // of the second monitor, where the clock's middle lies
};

void PrintTo(const DialogCase& c, std::ostream* os) {
  *os << c.name;
}

class MonitorDialogTest : public ZelvaneTest, public testing::WithParamInterface<DialogCase> {};

// The first opening of a run is 8 pixels from the clock, as on one screen; the quarter and the
// edges are the second monitor's, and the dialog lies wholly on it.
TEST_P(MonitorDialogTest, OpensBesideTheClockOnItsMonitor) {
  const DialogCase& c = GetParam();
  SKIP_UNLESS_THE_DISPLAY_SHOWS(*c.layout);
  StoredSettings settings;
  settings.numbers = {{L"XPosi", static_cast<DWORD>(c.clockX)},
                      {L"YPosi", static_cast<DWORD>(c.clockY)}};
  HWND clock = StartWith(settings);
  ASSERT_NE(clock, nullptr);
  const RECT clockRect = WindowRect(clock);
  ASSERT_EQ(clockRect.left, c.clockX);
  ASSERT_EQ(clockRect.top, c.clockY);

  HWND dialog = OpenDialog(clock, c.command);
  ASSERT_NE(dialog, nullptr);
  const RECT placed = WindowRect(dialog);
  constexpr int kFirstGapY = 8;
  const int width = placed.right - placed.left;
  const int height = placed.bottom - placed.top;
  EXPECT_EQ(placed.left, c.leftHalf ? clockRect.left : clockRect.right - width);
  EXPECT_EQ(placed.top,
            c.upperHalf ? clockRect.bottom + kFirstGapY : clockRect.top - height - kFirstGapY);
  EXPECT_TRUE(Within(placed, c.layout->second))
      << placed.left << ", " << placed.top << ", " << placed.right << ", " << placed.bottom;
  PostMessageW(dialog, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitDialogClosed(clock));
}

// The second monitor's centre: (1424, 300) right of the primary, (-400, 300) left of it and
// (400, -300) above it.
INSTANTIATE_TEST_SUITE_P(
    RightOfPrimary, MonitorDialogTest,
    testing::Values(
        DialogCase{"AboutUpperLeft", &kRightOfPrimary, IDM_ABOUT, 1100, 70, true, true},
        DialogCase{"AboutLowerRight", &kRightOfPrimary, IDM_ABOUT, 1450, 400, false, false},
        DialogCase{"SettingsUpperRight", &kRightOfPrimary, IDM_SETTINGS, 1450, 70, false, true},
        DialogCase{"SettingsLowerLeft", &kRightOfPrimary, IDM_SETTINGS, 1100, 400, true, false}),
    [](const testing::TestParamInfo<DialogCase>& tested) { return tested.param.name; });

INSTANTIATE_TEST_SUITE_P(
    LeftOfPrimary, MonitorDialogTest,
    testing::Values(DialogCase{"AboutUpperLeft", &kLeftOfPrimary, IDM_ABOUT, -700, 70, true, true},
                    DialogCase{"SettingsLowerRight", &kLeftOfPrimary, IDM_SETTINGS, -500, 400,
                               false, false}),
    [](const testing::TestParamInfo<DialogCase>& tested) { return tested.param.name; });

INSTANTIATE_TEST_SUITE_P(AbovePrimary, MonitorDialogTest,
                         testing::Values(DialogCase{"AboutLowerRight", &kAbovePrimary, IDM_ABOUT,
                                                    400, -200, false, false},
                                         DialogCase{"SettingsUpperLeft", &kAbovePrimary,
                                                    IDM_SETTINGS, 100, -500, true, true}),
                         [](const testing::TestParamInfo<DialogCase>& tested) {
                           return tested.param.name;
                         });

struct MonitorEdgeCase {
  const Layout* layout;
  EdgeCase edge;
};
void PrintTo(const MonitorEdgeCase& c, std::ostream* os) {
  *os << c.edge.name;
}

class MonitorEdgeTest : public KeyEdgeFixture,
                        public testing::WithParamInterface<MonitorEdgeCase> {};

TEST_P(MonitorEdgeTest, TheKeysStopAtTheEdgesOfTheClocksMonitor) {
  SKIP_UNLESS_THE_DISPLAY_SHOWS(*GetParam().layout);
  StrokeToTheEdge(GetParam().edge);
}

const WORD kCtrl = VK_CONTROL;
std::string EdgeName(const testing::TestParamInfo<MonitorEdgeCase>& tested) {
  return tested.param.edge.name;
}

// The second monitor, 1024,0 - 1824,600: its right and bottom edges hold the middle and its top
// the top; across the seam from and onto the primary, the keys go their whole steps (a window
// whose larger part lies on a monitor is that monitor's).
INSTANTIATE_TEST_SUITE_P(
    RightOfPrimary, MonitorEdgeTest,
    testing::Values(MonitorEdgeCase{&kRightOfPrimary,
                                    {"SecondsRightEdge",
                                     {1630, 100, 350, 135},
                                     {{VK_RIGHT, {kCtrl}, {1640, 100, 350, 135}},
                                      {VK_RIGHT, {kCtrl}, {1649, 100, 350, 135}},
                                      {VK_RIGHT, {kCtrl}, {1649, 100, 350, 135}},
                                      {VK_LEFT, {}, {1648, 100, 350, 135}}}}},
                    MonitorEdgeCase{&kRightOfPrimary,
                                    {"SecondsBottomEdge",
                                     {1200, 515, 350, 135},
                                     {{VK_DOWN, {kCtrl}, {1200, 525, 350, 135}},
                                      {VK_DOWN, {kCtrl}, {1200, 533, 350, 135}},
                                      {VK_DOWN, {kCtrl}, {1200, 533, 350, 135}},
                                      {VK_UP, {}, {1200, 532, 350, 135}}}}},
                    MonitorEdgeCase{&kRightOfPrimary,
                                    {"SecondsTopEdge",
                                     {1200, 15, 350, 135},
                                     {{VK_UP, {kCtrl}, {1200, 5, 350, 135}},
                                      {VK_UP, {kCtrl}, {1200, 0, 350, 135}},
                                      {VK_UP, {kCtrl}, {1200, 0, 350, 135}},
                                      {VK_DOWN, {}, {1200, 1, 350, 135}}}}},
                    MonitorEdgeCase{&kRightOfPrimary,
                                    {"AcrossTheSeamBothWays",
                                     {830, 100, 350, 135},
                                     {{VK_RIGHT, {kCtrl}, {840, 100, 350, 135}},
                                      {VK_RIGHT, {kCtrl}, {850, 100, 350, 135}},
                                      {VK_RIGHT, {kCtrl}, {860, 100, 350, 135}},
                                      {VK_LEFT, {kCtrl}, {850, 100, 350, 135}},
                                      {VK_LEFT, {kCtrl}, {840, 100, 350, 135}},
                                      {VK_LEFT, {kCtrl}, {830, 100, 350, 135}}}}}),
    EdgeName);

// The second monitor, -800,0 - 0,600: its left edge holds the middle.
INSTANTIATE_TEST_SUITE_P(
    LeftOfPrimary, MonitorEdgeTest,
    testing::Values(MonitorEdgeCase{&kLeftOfPrimary,
                                    {"SecondsLeftEdge",
                                     {-960, 100, 350, 135},
                                     {{VK_LEFT, {kCtrl}, {-970, 100, 350, 135}},
                                      {VK_LEFT, {kCtrl}, {-975, 100, 350, 135}},
                                      {VK_LEFT, {kCtrl}, {-975, 100, 350, 135}},
                                      {VK_RIGHT, {}, {-974, 100, 350, 135}}}}},
                    MonitorEdgeCase{&kLeftOfPrimary,
                                    {"SecondsBottomEdge",
                                     {-600, 515, 350, 135},
                                     {{VK_DOWN, {kCtrl}, {-600, 525, 350, 135}},
                                      {VK_DOWN, {kCtrl}, {-600, 533, 350, 135}},
                                      {VK_DOWN, {kCtrl}, {-600, 533, 350, 135}},
                                      {VK_UP, {}, {-600, 532, 350, 135}}}}}),
    EdgeName);

// The second monitor, 0,-600 - 800,0: its top edge holds the top, its left and right edges the
// middle.
INSTANTIATE_TEST_SUITE_P(
    AbovePrimary, MonitorEdgeTest,
    testing::Values(MonitorEdgeCase{&kAbovePrimary,
                                    {"SecondsTopEdge",
                                     {100, -585, 350, 135},
                                     {{VK_UP, {kCtrl}, {100, -595, 350, 135}},
                                      {VK_UP, {kCtrl}, {100, -600, 350, 135}},
                                      {VK_UP, {kCtrl}, {100, -600, 350, 135}},
                                      {VK_DOWN, {}, {100, -599, 350, 135}}}}},
                    MonitorEdgeCase{&kAbovePrimary,
                                    {"SecondsLeftEdge",
                                     {-160, -300, 350, 135},
                                     {{VK_LEFT, {kCtrl}, {-170, -300, 350, 135}},
                                      {VK_LEFT, {kCtrl}, {-175, -300, 350, 135}},
                                      {VK_LEFT, {kCtrl}, {-175, -300, 350, 135}},
                                      {VK_RIGHT, {}, {-174, -300, 350, 135}}}}},
                    MonitorEdgeCase{&kAbovePrimary,
                                    {"SecondsRightEdge",
                                     {610, -300, 350, 135},
                                     {{VK_RIGHT, {kCtrl}, {620, -300, 350, 135}},
                                      {VK_RIGHT, {kCtrl}, {625, -300, 350, 135}},
                                      {VK_RIGHT, {kCtrl}, {625, -300, 350, 135}},
                                      {VK_LEFT, {}, {624, -300, 350, 135}}}}}),
    EdgeName);

using MonitorMoveTest = ZelvaneTest;

// Moved from the primary onto the second monitor as the system moves a window, the clock saves
// its new place at exit and opens there again at the next start.
TEST_F(MonitorMoveTest, MoveToTheSecondMonitorIsSavedAndRestoredAtTheNextStart) {
  SKIP_UNLESS_THE_DISPLAY_SHOWS(kRightOfPrimary);
  StoredSettings settings;
  settings.numbers = {{L"XPosi", 50}, {L"YPosi", 70}};
  HWND window = StartWith(settings);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(
      SetWindowPos(window, nullptr, 1500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  ASSERT_TRUE(WaitUntil([&] { return WindowRect(window).left == 1500; }));
  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XPosi"), 1500u);
  EXPECT_EQ(store::Dword(L"YPosi"), 400u);

  ASSERT_TRUE(app_.Start());
  window = app_.WaitForWindow();
  ASSERT_NE(window, nullptr);
  const RECT rect = WindowRect(window);
  EXPECT_EQ(rect.left, 1500);
  EXPECT_EQ(rect.top, 400);
}

}  // namespace
}  // namespace e2e
