#pragma once
// The moments at which each clock line's text changes, so that the refresh timers draw a line
// when its shown digit changes instead of at a pace of their own.
#include <cstdint>
#include <optional>

#include "core/clock_ticks.h"

// The timers aim this far past the moment of a change: a tick that a timer's rounding brings a
// little early then still finds the new text.
constexpr std::uint32_t kChangeMargin = 2;  // ms

// The shortest shown unit, in this computer's time, that timer 2 follows change by change.
// Above ten changes a second the eye follows no single value; such a line keeps the pace of
// OtherTimerInterval instead.
constexpr ClockTicks kShortestFollowedUnit = 1000;  // 100 ms

// How far ahead NextOtherChange looks: beyond the longest gap between two changes of any
// followed rate that a valid speed gives (6 s, a minute of a clock just over ten times as fast).
constexpr ClockTicks kChangeHorizon = kTicksPerMinute;

// Which whole unit of a clock the face shows for a time. The face shows a time before tick 0 as
// tick 0 itself (the calendar's first instant), so all of them show the first unit.
constexpr ClockTicks ShownUnit(ClockTicks time, ClockTicks unit) {
  return time < 0 ? 0 : time / unit;
}

// The whole second of this computer's clock after now, when its line shows the next second;
// the last tick for a now in the last second that a ClockTicks holds.
constexpr ClockTicks NextWholeSecond(ClockTicks now) {
  const ClockTicks second = ShownUnit(now, kTicksPerSecond);
  if (second >= kLastClockTicks / kTicksPerSecond) return kLastClockTicks;
  return (second + 1) * kTicksPerSecond;
}

// Whether the other clock's shown unit (ShownTimeUnit) lasts at least kShortestFollowedUnit of
// this computer's time at this rate, so that timer 2 draws each of its values. False for a rate
// that is not finite and positive.
bool FollowsEachChange(double timeRate);

// The first moment after now, within kChangeHorizon, at which the other clock's text changes:
// where ProjectOtherTime, the very arithmetic of the face, first passes into another shown unit.
// Nothing when the clock shows the same text all that time (it stands still: a rate of zero or
// NaN, or a projection held at the ClockTicks limit; or it stays before tick 0, shown as tick 0).
std::optional<ClockTicks> NextOtherChange(ClockTicks now, ClockTicks startTime, double timeRate);

// The window timer's delay in milliseconds from now to the moment at: rounded up to the whole
// millisecond, plus kChangeMargin; a moment at or before now gives the margin alone.
std::uint32_t DelayUntil(ClockTicks now, ClockTicks at);
