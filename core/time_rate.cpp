/*
 * Turns a speed into the other clock's rate, and scales the ticks elapsed since a start time by
 * such a rate, with saturation instead of overflow.
 */
#include "core/time_rate.h"

#include <cmath>
#include <limits>

#include "core/saturating_cast.h"

namespace {

constexpr double kSpeedUnit = 1e-8;  // one Speed unit as a fraction of c
constexpr std::uint32_t kOnSpaceship = 1;

constexpr ClockTicks kMinTicks = std::numeric_limits<ClockTicks>::min();
constexpr ClockTicks kMaxTicks = std::numeric_limits<ClockTicks>::max();

// The sign of b is tested first, so moving the limit by b cannot itself overflow: for b = -1,
// kMaxTicks exceeds kMaxTicks - 1 and saturates.
constexpr ClockTicks SaturatingSubtract(ClockTicks a, ClockTicks b) {
  if (b < 0 && a > kMaxTicks + b) return kMaxTicks;
  if (b > 0 && a < kMinTicks + b) return kMinTicks;
  return a - b;
}

constexpr ClockTicks SaturatingAdd(ClockTicks a, ClockTicks b) {
  if (b > 0 && a > kMaxTicks - b) return kMaxTicks;
  if (b < 0 && a < kMinTicks - b) return kMinTicks;
  return a + b;
}

static_assert(SaturatingSubtract(0, kMinTicks) == kMaxTicks);
static_assert(SaturatingSubtract(kMinTicks, 1) == kMinTicks);
static_assert(SaturatingAdd(kMaxTicks, 1) == kMaxTicks);
static_assert(SaturatingAdd(kMinTicks, kMaxTicks) == -1);

}  // namespace

double ComputeTimeRate(std::int32_t speed, std::uint32_t baseFrame) {
  const double x = static_cast<double>(speed) * kSpeedUnit;
  // Speed 60,000,000 gives x = 0.6 and r = 0.8, hence 1.25 from the spaceship.
  const double r = std::sqrt(1.0 - x * x);
  return baseFrame == kOnSpaceship ? 1.0 / r : r;
}

ClockTicks ProjectOtherTime(ClockTicks now, ClockTicks startTime, double timeRate) {
  // With now equal to startTime a finite rate gives 0.5, truncated to 0, so both clocks agree
  // there.
  const ClockTicks elapsed = SaturatingSubtract(now, startTime);
  // Adding a half and truncating toward zero rounds halves upward for a positive product.
  const double product = static_cast<double>(elapsed) * timeRate + 0.5;
  return SaturatingAdd(startTime, SaturatingTrunc<ClockTicks>(product));
}
