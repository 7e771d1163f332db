/*
 * Splits a speed into two base-10000 digits, moves one of them to a spinner's position and joins
 * them again, so the returned speed and positions agree.
 */
#include "dialogs/speed_steps.h"

#include <algorithm>

namespace {
constexpr SpeedParts Join(std::int32_t upper, std::int32_t lower) {
  return {upper * kSpeedPartScale + lower, lower, upper};
}
}  // namespace

SpeedParts SplitSpeed(std::int32_t speed) {
  const std::int32_t held = std::clamp(speed, 0, kLargestSpeed);
  return Join(held / kSpeedPartScale, held % kSpeedPartScale);
}

SpeedParts StepFine(std::int32_t speed, std::int32_t position) {
  std::int32_t upper = SplitSpeed(speed).Coarse;  // 0..9999
  std::int32_t lower = position;
  // From 12,340,000 a position of -1 gives 1233 and 9999, thus 12,339,999.
  if (lower < 0) {
    if (upper > 0) {
      --upper;
      lower = kLargestSpeedPart;
    } else {
      lower = 0;
    }
  } else if (lower > kLargestSpeedPart) {
    if (upper < kLargestSpeedPart) {
      ++upper;
      lower = 0;
    } else {
      lower = kLargestSpeedPart;
    }
  }
  return Join(upper, lower);
}

SpeedParts StepCoarse(std::int32_t speed, std::int32_t position) {
  if (position < 0) return Join(0, 0);
  if (position > kLargestSpeedPart) return Join(kLargestSpeedPart, kLargestSpeedPart);
  return Join(position, SplitSpeed(speed).Fine);
}

// 0xFFFF must become -1, a borrow; left unsigned, 65535 would pass for a step beyond the top.
std::int32_t SpinnerPositionFromResult(std::uint32_t result) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(result & 0xFFFFu));
}
