#include "clock/other_timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "core/time_rate.h"

namespace {
struct RateCase {
  double rate;
  std::uint32_t interval;
};

// Rates that show each bound: lifted by step 2 only, lowered by step 3 only, lifted above 2000
// and brought back below 300, and the two boundaries that neither loop touches.
const RateCase kRates[] = {
    {1.0, 475},          {0.8660254, 411},   {1.1547005, 548},     {0.5, 238},
    {0.6, 285},          {0.7, 333},         {4.0, 1900},          {4.3, 204},
    {5.0, 238},          {300.0 / 475, 300}, {2000.0 / 475, 2000}, {707.10696, 336},
    {0.0014142132, 672}, {7071.0679, 336},
};

TEST(OtherTimerInterval, ScalesTheBaseIntervalByPowersOfTen) {
  for (const RateCase& c : kRates) {
    EXPECT_EQ(OtherTimerInterval(c.rate), c.interval) << "rate " << c.rate;
  }
}

struct SpeedCase {
  std::int32_t speed;
  std::uint32_t baseFrame;
  std::uint32_t interval;
};

// The paces the stored speeds give, through the rate of the time model.
const SpeedCase kSpeeds[] = {
    {0, 0, 475},          {0, 1, 475},          {50'000'000, 0, 411}, {50'000'000, 1, 548},
    {99'999'900, 1, 336}, {99'999'900, 0, 672}, {99'999'999, 0, 672}, {99'999'999, 1, 336},
};

TEST(OtherTimerInterval, FollowsTheSpeed) {
  for (const SpeedCase& c : kSpeeds) {
    EXPECT_EQ(OtherTimerInterval(ComputeTimeRate(c.speed, c.baseFrame)), c.interval)
        << "speed " << c.speed << " base " << c.baseFrame;
  }
}

// A rate with no pace (zero, negative, infinite, NaN, or one whose scaled value overflows)
// keeps timer 2 at its starting interval of 900 ms instead of looping forever.
TEST(OtherTimerInterval, RateWithoutPaceGivesTheStartingInterval) {
  static_assert(kOtherTimerFallbackInterval == 900);
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kMax = std::numeric_limits<double>::max();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The last one is finite, but 475 times it rounds up to infinity.
  const double rates[] = {0.0, -0.0, -1.0, -kInf, kInf, nan, kMax, kMax / 475};
  for (double rate : rates) {
    EXPECT_EQ(OtherTimerInterval(rate), 900u) << "rate " << rate;
  }
}

// The extremes of the finite positive doubles end after a bounded number of steps, at the
// interval their leading digits give: from the smallest subnormal up (475 x 2^-1074, about
// 2.3470e-321, shows as 235), from the smallest normal double up (1.0569e-305: 1057), and
// from the largest scaled values down (1.7977e308: 1798; 1.7078e308: 1708).
TEST(OtherTimerInterval, ExtremeFiniteRatesEndAtTheirLeadingDigits) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const RateCase cases[] = {
      {std::numeric_limits<double>::denorm_min(), 235},
      {std::numeric_limits<double>::min(), 1057},
      {std::nextafter(kMax / 475, 0.0), 1798},
      {kMax / 500, 1708},
      {1e-300, 475},
      {1e300, 475},
  };
  for (const RateCase& c : cases) {
    EXPECT_EQ(OtherTimerInterval(c.rate), c.interval) << "rate " << c.rate;
  }
}

// Speeds outside 0..99,999,999 (set by hand in the registry): a tiny negative one runs like
// speed 0, the speed of light and beyond give no pace and keep the starting interval.
TEST(OtherTimerInterval, StoredSpeedsOutsideTheRange) {
  const SpeedCase cases[] = {
      {-1, 0, 475},
      {-1, 1, 475},
      {100'000'000, 0, 900},                               // rate 0
      {100'000'000, 1, 900},                               // rate infinite
      {std::numeric_limits<std::int32_t>::max(), 0, 900},  // rate not a number
      {std::numeric_limits<std::int32_t>::max(), 1, 900},
      {std::numeric_limits<std::int32_t>::min(), 0, 900},
      {std::numeric_limits<std::int32_t>::min(), 1, 900},
  };
  for (const SpeedCase& c : cases) {
    EXPECT_EQ(OtherTimerInterval(ComputeTimeRate(c.speed, c.baseFrame)), c.interval)
        << "speed " << c.speed << " base " << c.baseFrame;
  }
}
}  // namespace
