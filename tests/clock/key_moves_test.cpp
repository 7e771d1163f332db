/*
 * Checks how one arrow key stroke changes a window's box. KeyMove takes the box, the key, whether
 * to move or size, and the Ctrl state, and returns the new box. Moving changes the position,
 * sizing changes the width or height and leaves the position alone. The step is 1, or 10 with
 * Ctrl, and results stop at the limits of the 32-bit range or at a size of zero.
 */
#include "clock/key_moves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

struct StrokeCase {
  const char* name;
  WindowBox before;
  ArrowKey key;
  KeyAction action;
  bool ctrl;
  WindowBox after;
};

// Position first, then width and height; four different numbers make a change to the wrong field
// show.
constexpr WindowBox kBox{100, 50, 344, 140};

const StrokeCase kStrokes[] = {
    {"Left", kBox, ArrowKey::Left, KeyAction::Move, false, {99, 50, 344, 140}},
    {"Right", kBox, ArrowKey::Right, KeyAction::Move, false, {101, 50, 344, 140}},
    {"Up", kBox, ArrowKey::Up, KeyAction::Move, false, {100, 49, 344, 140}},
    {"Down", kBox, ArrowKey::Down, KeyAction::Move, false, {100, 51, 344, 140}},
    {"CtrlLeft", kBox, ArrowKey::Left, KeyAction::Move, true, {90, 50, 344, 140}},
    {"CtrlDown", kBox, ArrowKey::Down, KeyAction::Move, true, {100, 60, 344, 140}},
    {"ShiftRightWidens", kBox, ArrowKey::Right, KeyAction::Size, false, {100, 50, 345, 140}},
    {"ShiftLeftNarrows", kBox, ArrowKey::Left, KeyAction::Size, false, {100, 50, 343, 140}},
    {"ShiftDownHeightens", kBox, ArrowKey::Down, KeyAction::Size, false, {100, 50, 344, 141}},
    {"CtrlShiftUp", kBox, ArrowKey::Up, KeyAction::Size, true, {100, 50, 344, 130}},
    // Off the screen is allowed, as a drag allows it.
    {"PastTheLeftEdge", {3, 0, 10, 10}, ArrowKey::Left, KeyAction::Move, true, {-7, 0, 10, 10}},
    // The edges of the numbers, which only a hand-edited store could bring near.
    {"LimitRight", {kMax - 4, 0, 1, 1}, ArrowKey::Right, KeyAction::Move, true, {kMax, 0, 1, 1}},
    {"LimitUp", {0, kMin + 4, 1, 1}, ArrowKey::Up, KeyAction::Move, true, {0, kMin, 1, 1}},
    {"NoNegativeWidth", {0, 0, 4, 1}, ArrowKey::Left, KeyAction::Size, true, {0, 0, 0, 1}},
    {"LimitHeight", {0, 0, 1, kMax}, ArrowKey::Down, KeyAction::Size, false, {0, 0, 1, kMax}},
};

TEST(KeyMoves, EachStrokeMovesOrSizesByItsStep) {
  for (const StrokeCase& c : kStrokes) {
    // Comparing whole boxes also proves that the fields a stroke should not touch keep their
    // values.
    EXPECT_EQ(KeyMove(c.before, c.key, c.action, c.ctrl), c.after) << c.name;
  }
}
}  // namespace
