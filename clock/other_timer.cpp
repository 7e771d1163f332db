#include "clock/other_timer.h"

#include <cmath>

namespace {
constexpr double kBaseInterval = 475.0;
constexpr double kLowest = 300.0;
constexpr double kHighest = 2000.0;
constexpr double kTenth = 0.1;  // the double nearest 0.1, a multiplication and not a division
}  // namespace

std::uint32_t OtherTimerInterval(double timeRate) {
  double x = timeRate * kBaseInterval;
  // The loops below end for every finite positive x: about 330 steps at most, from the
  // smallest subnormal up or from the largest double down.
  if (!std::isfinite(x) || !(x > 0.0)) return kOtherTimerFallbackInterval;
  while (x < kLowest) x = x * 10.0;
  while (x > kHighest) x = x * kTenth;
  // x now lies in 200..2000, so the conversion is in range.
  return static_cast<std::uint32_t>(x + 0.5);
}
