#pragma once
// Where a top-level dialog opens: right beside the clock window, on the side of its monitor's
// centre, a few pixels away, and never past an edge of that monitor.
#include <cstdint>

#include "clock/placement.h"

// The distances that one opening uses: X keeps the dialog off the left and right screen edges,
// Y is its distance from the clock window and its margin to the top and bottom edges.
struct DialogGaps {
  std::int32_t X;  // 5..10
  std::int32_t Y;  // 3..8
};

// The runtime library's rand(), never seeded: state * 214013 + 2531011 from state 1, giving
// (state >> 16) & 0x7FFF. Every run repeats the same sequence of gaps.
class GapSequence {
 public:
  std::int32_t NextRandom();
  // Two numbers, X first.
  DialogGaps NextGaps();

 private:
  std::uint32_t state_ = 1;
};

struct DialogRect {
  std::int32_t Left, Top, Width, Height;
};

struct DialogOrigin {
  std::int32_t X, Y;
};

// clock is the clock window's outer rectangle as the settings hold it; width and height are
// the dialog's; monitor is the one that holds the clock window. The dialog lines up with the
// clock window's left edge when the clock's centre lies left of the monitor's, else with its
// right edge; it goes below the clock when the clock's centre lies in the monitor's upper
// half, else above. Then it is clamped to the monitor, left, top, right, bottom in that order,
// so a dialog larger than the monitor ends up with its right and bottom margins kept. Defined
// for every input: sums are taken in 64 bits and the result held within 32.
DialogOrigin NearClockOrigin(DialogRect clock, std::int32_t width, std::int32_t height,
                             MonitorArea monitor, DialogGaps gaps);

// The rule on the one screen of a single-monitor system.
inline DialogOrigin NearClockOrigin(DialogRect clock, std::int32_t width, std::int32_t height,
                                    std::int32_t screenWidth, std::int32_t screenHeight,
                                    DialogGaps gaps) {
  return NearClockOrigin(clock, width, height, PrimaryScreen(screenWidth, screenHeight), gaps);
}
