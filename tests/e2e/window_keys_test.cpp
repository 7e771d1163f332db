// The clock placed by keyboard alone, with real key strokes while it is the active window: the
// arrows move it, Shift+arrows size it, Ctrl makes each step ten pixels, in both modes, and the
// place and size are kept for the next start.
#include <string>
#include <vector>

#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

// The outer rectangle as a place and a size.
struct Box {
  LONG left, top, width, height;
};

std::string Describe(const Box& b) {
  return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) +
         "x" + std::to_string(b.height);
}

std::string Placed(HWND window) {
  const RECT r = WindowRect(window);
  return Describe({r.left, r.top, r.right - r.left, r.bottom - r.top});
}

struct Stroke {
  WORD key;
  std::vector<WORD> modifiers;
  Box after;
};

// Holds the modifiers, strokes the key and lets them go again.
void Press(const Stroke& stroke) {
  for (WORD modifier : stroke.modifiers) HoldKey(modifier);
  SendKey(stroke.key);
  for (auto it = stroke.modifiers.rbegin(); it != stroke.modifiers.rend(); ++it) ReleaseKey(*it);
}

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
      // Past the screen's left edge: nothing is clamped while the clock runs.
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

}  // namespace
}  // namespace e2e
