#include "app/other_timer.h"

#include <gtest/gtest.h>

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
// keeps timer 2 at its starting interval instead of looping forever.
TEST(OtherTimerInterval, RateWithoutPaceGivesFallback) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double rates[] = {0.0,
                          -0.0,
                          -1.0,
                          -kInf,
                          kInf,
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::max()};
  for (double rate : rates) {
    EXPECT_EQ(OtherTimerInterval(rate), kOtherTimerFallbackInterval) << "rate " << rate;
  }
}

// The extremes of the finite positive doubles still end in range after a bounded number of
// steps.
TEST(OtherTimerInterval, ExtremeFiniteRatesEndInRange) {
  const double rates[] = {std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::max() / 475, 1e-300, 1e300};
  for (double rate : rates) {
    const std::uint32_t interval = OtherTimerInterval(rate);
    EXPECT_GE(interval, 200u) << "rate " << rate;
    EXPECT_LE(interval, 2000u) << "rate " << rate;
  }
}

// Speeds outside 0..99,999,999 (set by hand in the registry) still give a usable interval.
TEST(OtherTimerInterval, AnyStoredSpeedGivesUsableInterval) {
  const std::int32_t speeds[] = {std::numeric_limits<std::int32_t>::min(), -1, 100'000'000,
                                 std::numeric_limits<std::int32_t>::max()};
  for (std::int32_t speed : speeds) {
    for (std::uint32_t baseFrame : {0u, 1u}) {
      const std::uint32_t interval = OtherTimerInterval(ComputeTimeRate(speed, baseFrame));
      EXPECT_GE(interval, 200u) << "speed " << speed;
      EXPECT_LE(interval, 2000u) << "speed " << speed;
    }
  }
}
}  // namespace
