// The clock placed by keyboard alone, with real key strokes while it is the active window: the
// arrows move it, Shift+arrows size it, Ctrl makes each step ten pixels, in both modes, and the
// place and size are kept for the next start.
#include "tests/e2e/window_keys.h"

#include <string>
#include <vector>

namespace e2e {

std::string Describe(const Box& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) +
         "x" + std::to_string(b.height);
}

std::string Placed(HWND window) {
  const RECT r = WindowRect(window);
  return Describe({r.left, r.top, r.right - r.left, r.bottom - r.top});
}

void Press(const Stroke& stroke) {
  for (WORD modifier : stroke.modifiers) HoldKey(modifier);
  SendKey(stroke.key);
  for (auto it = stroke.modifiers.rbegin(); it != stroke.modifiers.rend(); ++it) ReleaseKey(*it);
}

void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

void KeyEdgeFixture::StrokeToTheEdge(const EdgeCase& c) {
  StoredSettings settings;
  settings.numbers = {{L"XPosi", static_cast<DWORD>(c.start.left)},
                      {L"YPosi", static_cast<DWORD>(c.start.top)},
                      {L"XSize", static_cast<DWORD>(c.start.width)},
                      {L"YSize", static_cast<DWORD>(c.start.height)}};
  // Part of the window lies off the screen, where a read of the screen sees none of its face: the
  // window is ready for keys once it is the active window.
  HWND clock = StartWith(settings);
  ASSERT_NE(clock, nullptr);
  ParkPointer();
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == clock; }));
  ASSERT_EQ(Placed(clock), Describe(c.start));
  for (const Stroke& stroke : c.strokes) {
    const std::string expected = Describe(stroke.after);
    Press(stroke);
    ASSERT_TRUE(WaitUntil([&] { return Placed(clock) == expected; }))
        << "expected " << expected << ", the window is at " << Placed(clock);
  }
  const Box& last = c.strokes.back().after;
  ASSERT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XPosi"), static_cast<DWORD>(last.left));
  EXPECT_EQ(store::Dword(L"YPosi"), static_cast<DWORD>(last.top));
  ASSERT_TRUE(app_.Start());
  clock = app_.WaitForWindow();
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(Placed(clock), Describe(last)) << "where the next start opens it";
}

namespace {

class WindowKeysTest : public ZelvaneTest, public testing::WithParamInterface<DWORD> {};

TEST_P(WindowKeysTest, ArrowsMoveAndShiftArrowsSizeTheActiveClock) {
  const DWORD nonTitle = GetParam();
  StoredSettings settings;
  settings.numbers = {
      {L"NonTitle", nonTitle}, {L"XPosi", 5}, {L"YPosi", 100}, {L"XSize", 344}, {L"YSize", 140}};
  HWND clock = StartWith(settings);
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  ParkPointer();
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == clock; }));
  ASSERT_EQ(Placed(clock), "5,100 344x140");

  const std::vector<Stroke> strokes = {
      {VK_RIGHT, {}, {6, 100, 344, 140}},
      {VK_DOWN, {}, {6, 101, 344, 140}},
      // Past the screen's left edge by less than half the window, as a drag may leave it.
      {VK_LEFT, {VK_CONTROL}, {-4, 101, 344, 140}},
      {VK_UP, {VK_CONTROL}, {-4, 91, 344, 140}},
      {VK_RIGHT, {VK_SHIFT}, {-4, 91, 345, 140}},
      {VK_DOWN, {VK_SHIFT}, {-4, 91, 345, 141}},
      {VK_RIGHT, {VK_CONTROL, VK_SHIFT}, {-4, 91, 355, 141}},
      {VK_DOWN, {VK_CONTROL, VK_SHIFT}, {-4, 91, 355, 151}},
      {VK_LEFT, {VK_SHIFT}, {-4, 91, 354, 151}},
      {VK_UP, {VK_CONTROL, VK_SHIFT}, {-4, 91, 354, 141}},
  };
  for (const Stroke& stroke : strokes) {
    const std::string expected = Describe(stroke.after);
    Press(stroke);
    ASSERT_TRUE(WaitUntil([&] { return Placed(clock) == expected; }))
        << "expected " << expected << ", the window is at " << Placed(clock);
  }

  EXPECT_EQ(ExitThroughMenu(), 0u);
  EXPECT_EQ(store::Dword(L"XPosi"), static_cast<DWORD>(-4));
  EXPECT_EQ(store::Dword(L"YPosi"), 91u);
  EXPECT_EQ(store::Dword(L"XSize"), 354u);
  EXPECT_EQ(store::Dword(L"YSize"), 141u);
}

INSTANTIATE_TEST_SUITE_P(Modes, WindowKeysTest, testing::Values(DWORD{1}, DWORD{0}),
                         [](const testing::TestParamInfo<DWORD>& mode) {
                           return mode.param != 0 ? "Captionless" : "Titled";
                         });

// The keys stop at the edges of the one screen, 1024 x 768, where the start-up rule would pull
// the clock back: its middle on the left, right and bottom edges, its top on the top edge.
class ScreenEdgeTest : public KeyEdgeFixture, public testing::WithParamInterface<EdgeCase> {};

TEST_P(ScreenEdgeTest, TheKeysStopWhereTheNextStartWouldPullTheClockBack) {
  if (GetSystemMetrics(SM_CMONITORS) != 1) GTEST_SKIP() << "needs the one screen";
  StrokeToTheEdge(GetParam());
}

const WORD kCtrl = VK_CONTROL;
INSTANTIATE_TEST_SUITE_P(
    Edges, ScreenEdgeTest,
    testing::Values(EdgeCase{"Left",
                             {-150, 100, 350, 135},
                             {{VK_LEFT, {kCtrl}, {-160, 100, 350, 135}},
                              {VK_LEFT, {kCtrl}, {-170, 100, 350, 135}},
                              {VK_LEFT, {kCtrl}, {-175, 100, 350, 135}},
                              {VK_LEFT, {kCtrl}, {-175, 100, 350, 135}},
                              {VK_RIGHT, {}, {-174, 100, 350, 135}}}},
                    EdgeCase{"Top",
                             {100, 25, 350, 135},
                             {{VK_UP, {kCtrl}, {100, 15, 350, 135}},
                              {VK_UP, {kCtrl}, {100, 5, 350, 135}},
                              {VK_UP, {kCtrl}, {100, 0, 350, 135}},
                              {VK_UP, {}, {100, 0, 350, 135}},
                              {VK_DOWN, {}, {100, 1, 350, 135}}}},
                    EdgeCase{"Right",
                             {830, 100, 350, 135},
                             {{VK_RIGHT, {kCtrl}, {840, 100, 350, 135}},
                              {VK_RIGHT, {kCtrl}, {849, 100, 350, 135}},
                              {VK_RIGHT, {}, {849, 100, 350, 135}},
                              {VK_LEFT, {}, {848, 100, 350, 135}}}},
                    EdgeCase{"Bottom",
                             {100, 680, 350, 135},
                             {{VK_DOWN, {kCtrl}, {100, 690, 350, 135}},
                              {VK_DOWN, {kCtrl}, {100, 700, 350, 135}},
                              {VK_DOWN, {kCtrl}, {100, 701, 350, 135}},
                              {VK_DOWN, {kCtrl}, {100, 701, 350, 135}},
                              {VK_UP, {}, {100, 700, 350, 135}}}},
                    // A wider window's middle moves right: it stops on the right edge.
                    EdgeCase{"WiderToTheRight",
                             {840, 100, 350, 135},
                             {{VK_RIGHT, {kCtrl, VK_SHIFT}, {840, 100, 360, 135}},
                              {VK_RIGHT, {kCtrl, VK_SHIFT}, {840, 100, 369, 135}},
                              {VK_RIGHT, {kCtrl, VK_SHIFT}, {840, 100, 369, 135}},
                              {VK_LEFT, {VK_SHIFT}, {840, 100, 368, 135}}}},
                    EdgeCase{"TallerToTheBottom",
                             {100, 690, 350, 135},
                             {{VK_DOWN, {kCtrl, VK_SHIFT}, {100, 690, 350, 145}},
                              {VK_DOWN, {kCtrl, VK_SHIFT}, {100, 690, 350, 155}},
                              {VK_DOWN, {kCtrl, VK_SHIFT}, {100, 690, 350, 157}},
                              {VK_DOWN, {VK_SHIFT}, {100, 690, 350, 157}},
                              {VK_UP, {VK_SHIFT}, {100, 690, 350, 156}}}}),
    [](const testing::TestParamInfo<EdgeCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace e2e
