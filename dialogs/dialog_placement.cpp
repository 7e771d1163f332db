/*
 * Picks a dialog's corner from the clock's position and two pseudo-random gaps, then pushes it
 * back inside the monitor. Every draw advances the sequence's state, so an extra or missing call
 * shifts all later gaps.
 */
#include "dialogs/dialog_placement.h"

#include "core/saturating_cast.h"

namespace {
constexpr std::uint32_t kMultiplier = 214013;
constexpr std::uint32_t kIncrement = 2531011;
constexpr std::int32_t kGapXChoices = 6, kGapXLeast = 5;
constexpr std::int32_t kGapYChoices = 6, kGapYLeast = 3;
}  // namespace

std::int32_t GapSequence::NextRandom() {
  // Unsigned, so the product wraps modulo 2^32 as the runtime's does.
  state_ = state_ * kMultiplier + kIncrement;
  // At most 32767 and never negative, so the remainders in NextGaps stay within 0..5.
  return static_cast<std::int32_t>((state_ >> 16) & 0x7FFF);
}

DialogGaps GapSequence::NextGaps() {
  // From state 1 the draws are 41 and 18467, giving X = 5 + 5 = 10 and Y = 5 + 3 = 8.
  const std::int32_t first = NextRandom();
  const std::int32_t second = NextRandom();
  return {first % kGapXChoices + kGapXLeast, second % kGapYChoices + kGapYLeast};
}

DialogOrigin NearClockOrigin(DialogRect clock, std::int32_t width, std::int32_t height,
                             MonitorArea monitor, DialogGaps gaps) {
  const std::int64_t left = monitor.Left, top = monitor.Top;
  const std::int64_t right = monitor.Right, bottom = monitor.Bottom;
  // Equal centres count as right of the middle here, and as the lower half below.
  std::int64_t x = left + (right - left) / 2 > SpanMiddle(clock.Left, clock.Width)
                       ? std::int64_t{clock.Left}
                       : std::int64_t{clock.Left} + clock.Width - width;
  std::int64_t y = top + (bottom - top) / 2 > SpanMiddle(clock.Top, clock.Height)
                       ? std::int64_t{clock.Top} + clock.Height + gaps.Y
                       : std::int64_t{clock.Top} - height - gaps.Y;
  if (x < left + gaps.X) x = left + gaps.X;
  if (y < top + gaps.Y) y = top + gaps.Y;
  // Tested last, so these win: width 900 on a monitor 0..800 with gap 5 gives x = -105.
  if (x + width + gaps.X > right) x = right - width - gaps.X;
  if (y + height + gaps.Y > bottom) y = bottom - height - gaps.Y;
  return {SaturatingNarrow<std::int32_t>(x), SaturatingNarrow<std::int32_t>(y)};
}
