#include "clock/key_moves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "clock/placement.h"
#include "settings/clock_settings.h"

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

constexpr MonitorArea kScreen{0, 0, 1024, 768};
// A second monitor right of it, shorter, as tools/virtual-display.sh lays one out.
constexpr MonitorArea kRightMonitor{1024, 0, 1824, 600};
constexpr MonitorArea kEverywhere{kMin, kMin, kMax, kMax};

struct StrokeCase {
  const char* name;
  WindowBox before;
  ArrowKey key;
  KeyAction action;
  bool ctrl;
  MonitorArea monitor;
  WindowBox after;
};

// Position first, then width and height; four different numbers make a change to the wrong field
// show.
constexpr WindowBox kBox{100, 50, 344, 140};

const StrokeCase kStrokes[] = {
    // Away from every edge, each stroke goes its whole step.
    {"Left", kBox, ArrowKey::Left, KeyAction::Move, false, kScreen, {99, 50, 344, 140}},
    {"Right", kBox, ArrowKey::Right, KeyAction::Move, false, kScreen, {101, 50, 344, 140}},
    {"Up", kBox, ArrowKey::Up, KeyAction::Move, false, kScreen, {100, 49, 344, 140}},
    {"Down", kBox, ArrowKey::Down, KeyAction::Move, false, kScreen, {100, 51, 344, 140}},
    {"CtrlLeft", kBox, ArrowKey::Left, KeyAction::Move, true, kScreen, {90, 50, 344, 140}},
    {"CtrlDown", kBox, ArrowKey::Down, KeyAction::Move, true, kScreen, {100, 60, 344, 140}},
    {"ShiftRightWidens",
     kBox,
     ArrowKey::Right,
     KeyAction::Size,
     false,
     kScreen,
     {100, 50, 345, 140}},
    {"ShiftLeftNarrows",
     kBox,
     ArrowKey::Left,
     KeyAction::Size,
     false,
     kScreen,
     {100, 50, 343, 140}},
    {"ShiftDownHeightens",
     kBox,
     ArrowKey::Down,
     KeyAction::Size,
     false,
     kScreen,
     {100, 50, 344, 141}},
    {"CtrlShiftUp", kBox, ArrowKey::Up, KeyAction::Size, true, kScreen, {100, 50, 344, 130}},
    // Hanging off the edge as a drag leaves it, up to half its width: nothing holds it yet.
    {"PastTheLeftEdgeByLessThanHalf",
     {3, 0, 30, 10},
     ArrowKey::Left,
     KeyAction::Move,
     true,
     kScreen,
     {-7, 0, 30, 10}},

    // The four edges: the middle stops on the left, right and bottom edge, the top on the top.
    {"MiddleStopsOnTheLeftEdge",
     {-170, 50, 350, 135},
     ArrowKey::Left,
     KeyAction::Move,
     true,
     kScreen,
     {-175, 50, 350, 135}},
    {"MiddleOnTheLeftEdgeStays",
     {-175, 50, 350, 135},
     ArrowKey::Left,
     KeyAction::Move,
     false,
     kScreen,
     {-175, 50, 350, 135}},
    {"OddWidthMiddleOnTheLeftEdge",
     {-170, 50, 351, 135},
     ArrowKey::Left,
     KeyAction::Move,
     true,
     kScreen,
     {-175, 50, 351, 135}},
    {"TopStopsOnTheTopEdge",
     {100, 4, 350, 135},
     ArrowKey::Up,
     KeyAction::Move,
     true,
     kScreen,
     {100, 0, 350, 135}},
    {"MiddleStopsOnTheRightEdge",
     {845, 50, 350, 135},
     ArrowKey::Right,
     KeyAction::Move,
     true,
     kScreen,
     {849, 50, 350, 135}},
    {"MiddleStopsOnTheBottomEdge",
     {100, 695, 350, 135},
     ArrowKey::Down,
     KeyAction::Move,
     true,
     kScreen,
     {100, 701, 350, 135}},
    {"OddHeightMiddleOnTheBottomEdge",
     {100, 695, 350, 137},
     ArrowKey::Down,
     KeyAction::Move,
     true,
     kScreen,
     {100, 700, 350, 137}},
    // Toward the monitor from past an edge (a drag can leave it there): the whole step.
    {"BackFromAboveTheTop",
     {100, -20, 350, 135},
     ArrowKey::Down,
     KeyAction::Move,
     true,
     kScreen,
     {100, -10, 350, 135}},
    {"FurtherOutFromAboveTheTopStays",
     {100, -20, 350, 135},
     ArrowKey::Up,
     KeyAction::Move,
     true,
     kScreen,
     {100, -20, 350, 135}},
    {"BackFromPastTheRight",
     {900, 50, 350, 135},
     ArrowKey::Left,
     KeyAction::Move,
     false,
     kScreen,
     {899, 50, 350, 135}},

    // Sizes: the middle stops on the right and bottom edges; the least size is 50 x 25.
    {"WideningStopsWithTheMiddleOnTheRightEdge",
     {700, 50, 640, 135},
     ArrowKey::Right,
     KeyAction::Size,
     true,
     kScreen,
     {700, 50, 649, 135}},
    {"HeighteningStopsWithTheMiddleOnTheBottomEdge",
     {100, 600, 350, 330},
     ArrowKey::Down,
     KeyAction::Size,
     true,
     kScreen,
     {100, 600, 350, 337}},
    {"NarrowingStopsWithTheMiddleOnTheLeftEdge",
     {-100, 50, 206, 135},
     ArrowKey::Left,
     KeyAction::Size,
     true,
     kScreen,
     {-100, 50, 200, 135}},
    {"NarrowingStopsAtTheLeastWidth",
     {100, 50, 55, 135},
     ArrowKey::Left,
     KeyAction::Size,
     true,
     kScreen,
     {100, 50, kMinimumWidth, 135}},
    {"LoweringStopsAtTheLeastHeight",
     {100, 50, 350, 30},
     ArrowKey::Up,
     KeyAction::Size,
     true,
     kScreen,
     {100, 50, 350, kMinimumHeight}},
    {"BelowTheLeastWidthStays",
     {0, 0, 4, 30},
     ArrowKey::Left,
     KeyAction::Size,
     true,
     kScreen,
     {0, 0, 4, 30}},

    // A monitor right of the primary: across the seam onto it, and held by its own edges.
    {"AcrossTheSeamOntoTheNextMonitor",
     {849, 50, 350, 135},
     ArrowKey::Right,
     KeyAction::Move,
     true,
     kRightMonitor,
     {859, 50, 350, 135}},
    {"OnTheSecondMiddleStopsOnItsRightEdge",
     {1645, 50, 350, 135},
     ArrowKey::Right,
     KeyAction::Move,
     true,
     kRightMonitor,
     {1649, 50, 350, 135}},
    {"OnTheSecondMiddleStopsOnItsBottomEdge",
     {1200, 530, 350, 135},
     ArrowKey::Down,
     KeyAction::Move,
     true,
     kRightMonitor,
     {1200, 533, 350, 135}},

    // The edges of the numbers, which only a hand-edited store could bring near.
    {"LimitRight",
     {kMax - 4, 0, 1, 1},
     ArrowKey::Right,
     KeyAction::Move,
     true,
     kEverywhere,
     {kMax, 0, 1, 1}},
    {"LimitUp",
     {0, kMin + 4, 1, 1},
     ArrowKey::Up,
     KeyAction::Move,
     true,
     kEverywhere,
     {0, kMin, 1, 1}},
    {"LimitHeight",
     {0, 0, 1, kMax},
     ArrowKey::Down,
     KeyAction::Size,
     false,
     kEverywhere,
     {0, 0, 1, kMax}},
    {"LimitWidthFarLeft",
     {kMin, 0, kMax, 1},
     ArrowKey::Right,
     KeyAction::Size,
     true,
     kScreen,
     {kMin, 0, kMax, 1}},
    {"FarPastTheRightStays",
     {kMax, 0, 350, 135},
     ArrowKey::Right,
     KeyAction::Move,
     true,
     kScreen,
     {kMax, 0, 350, 135}},
};

TEST(KeyMoves, EachStrokeGoesItsStepUntilAnEdgeOfItsMonitorHoldsIt) {
  for (const StrokeCase& c : kStrokes) {
    EXPECT_EQ(KeyMove(c.before, c.key, c.action, c.ctrl, c.monitor), c.after) << c.name;
  }
}

// Wherever a stroke stops, the start-up rule leaves the window where it stands on that monitor:
// no stroke takes the clock to a place from which the next start would pull it back.
TEST(KeyMoves, NoStrokeEndsWhereTheStartUpRulePullsTheWindowBack) {
  const ArrowKey keys[] = {ArrowKey::Left, ArrowKey::Right, ArrowKey::Up, ArrowKey::Down};
  for (const ArrowKey key : keys) {
    for (const KeyAction action : {KeyAction::Move, KeyAction::Size}) {
      WindowBox box{300, 300, 350, 135};
      for (int stroke = 0; stroke < 200; ++stroke) {
        box = KeyMove(box, key, action, true, kScreen);
      }
      ClockSettings settings;
      settings.XPosi = box.Left;
      settings.YPosi = box.Top;
      settings.XSize = box.Width;
      settings.YSize = box.Height;
      ClampPlacement(settings, kScreen);
      const WindowBox kept{settings.XPosi, settings.YPosi, settings.XSize, settings.YSize};
      EXPECT_EQ(kept, box) << static_cast<int>(key) << " " << static_cast<int>(action);
    }
  }
}
}  // namespace
