#include "clock/line_changes.h"

#include <cmath>

#include "core/date_text.h"
#include "core/time_rate.h"

namespace {
constexpr ClockTicks kTicksPerMillisecond = 10;
// No delay is longer than the horizon's: a timer that far out is armed again when it fires.
constexpr std::uint64_t kLongestDelay = kChangeHorizon / kTicksPerMillisecond;  // ms

// Which shown unit the other clock lies in at now.
ClockTicks OtherUnitAt(ClockTicks now, ClockTicks startTime, double timeRate, ClockTicks unit) {
  return ShownUnit(ProjectOtherTime(now, startTime, timeRate), unit);
}
}  // namespace

bool FollowsEachChange(double timeRate) {
  if (!std::isfinite(timeRate) || !(timeRate > 0.0)) return false;
  // The unit lasts unit / rate of this computer's ticks; compared as a product, so that no
  // division rounds a boundary rate to the wrong side. Both sides are exact or finite.
  return static_cast<double>(ShownTimeUnit(timeRate)) >=
         static_cast<double>(kShortestFollowedUnit) * timeRate;
}

std::optional<ClockTicks> NextOtherChange(ClockTicks now, ClockTicks startTime, double timeRate) {
  const ClockTicks unit = ShownTimeUnit(timeRate);
  const ClockTicks shown = OtherUnitAt(now, startTime, timeRate, unit);
  // ProjectOtherTime never runs backwards as now grows (for a negative rate, never forwards):
  // every step of it (the saturating difference, the conversion, the product, the half, the
  // truncation, the saturating sum) is monotonic. So once the unit has changed it stays changed,
  // and the first moment of the change is found by halving, with no inverse of the product to
  // round differently from the face's own arithmetic.
  ClockTicks unchanged = now;
  ClockTicks changed =
      now > kLastClockTicks - kChangeHorizon ? kLastClockTicks : now + kChangeHorizon;
  if (OtherUnitAt(changed, startTime, timeRate, unit) == shown) return std::nullopt;
  while (changed - unchanged > 1) {
    const ClockTicks middle = unchanged + (changed - unchanged) / 2;
    if (OtherUnitAt(middle, startTime, timeRate, unit) == shown) {
      unchanged = middle;
    } else {
      changed = middle;
    }
  }
  return changed;
}

std::uint32_t DelayUntil(ClockTicks now, ClockTicks at) {
  if (at <= now) return kChangeMargin;
  // The difference of two signed 64-bit values taken in unsigned arithmetic is exact when it is
  // positive, even where the signed one would overflow.
  const std::uint64_t ticks = static_cast<std::uint64_t>(at) - static_cast<std::uint64_t>(now);
  const std::uint64_t milliseconds =
      ticks / kTicksPerMillisecond + (ticks % kTicksPerMillisecond != 0);
  return static_cast<std::uint32_t>(milliseconds < kLongestDelay ? milliseconds : kLongestDelay) +
         kChangeMargin;
}
