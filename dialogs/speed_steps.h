#pragma once
// The speed page's rule: Speed held by two spinners, a coarse one for the upper part (units of
// 0.01 % of c) and a fine one for the lower part (units of 0.000001 %), with carry and borrow
// between them. Both spinners run from -1 to 10000, one step beyond each end of 0..9999, so a
// step past an end arrives here as -1 or 10000.
#include <cstdint>

constexpr std::int32_t kSpeedPartScale = 10'000;  // Speed = upper part * 10000 + lower part
constexpr std::int32_t kLargestSpeedPart = 9'999;
constexpr std::int32_t kLargestSpeed = kLargestSpeedPart * kSpeedPartScale + kLargestSpeedPart;
static_assert(kLargestSpeed == 99'999'999);

// The spinners' range, one step beyond each end of a part.
constexpr std::int32_t kSpinnerLowest = -1;
constexpr std::int32_t kSpinnerHighest = 10'000;

// A speed and the spinner positions that show it.
struct SpeedParts {
  std::int32_t Speed;
  std::int32_t Fine;    // the lower part, Speed % 10000
  std::int32_t Coarse;  // the upper part, Speed / 10000
};

// A stored Speed outside 0..99,999,999 is held to the nearer end before it is split, so the
// spinners stand at the parts of 0 or of 99,999,999 and the next step starts from there.
SpeedParts SplitSpeed(std::int32_t speed);

// The fine spinner stands at position: the lower part becomes it. Below 0 it borrows one unit
// of the upper part (the lower part becoming 9999) or, with nothing to borrow, stops at 0;
// above 9999 it carries one unit into the upper part (the lower part becoming 0) or, at the
// top, stops at 9999. However far past an end the position is, one unit moves.
SpeedParts StepFine(std::int32_t speed, std::int32_t position);

// The coarse spinner stands at position: the upper part becomes it. Below 0 the speed drops
// to exactly 0, above 9999 it rises to exactly 99,999,999.
SpeedParts StepCoarse(std::int32_t speed, std::int32_t position);

// The position in a UDM_GETPOS result: its low word, as a signed 16-bit number. The high word
// is the control's error flag, which the page does not need.
std::int32_t SpinnerPositionFromResult(std::uint32_t result);
