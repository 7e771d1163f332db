/*
 * Follows the clock calculation from its parts to the whole: SaturatingTrunc turns doubles into
 * integers, ComputeTimeRate turns a stored speed and base frame into a rate, and ProjectOtherTime
 * applies a rate to the time elapsed since a start. The other clock is the start plus the rounded
 * product of elapsed time and rate. Later tests feed one result into the next and on through
 * TicksToDate, up to settings that make the rate zero, infinite or NaN, where the result must
 * still be defined.
 */
#include "core/time_rate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/saturating_cast.h"

namespace {

constexpr ClockTicks kMaxTicks = std::numeric_limits<ClockTicks>::max();
constexpr ClockTicks kMinTicks = std::numeric_limits<ClockTicks>::min();
// Ticks are ten-thousandths of a second counted from the start of 1601: 145,731 days of
// 864,000,000 ticks each.
constexpr ClockTicks k2000 = 125'911'584'000'000;  // 2000-01-01 00:00:00.0000
constexpr ClockTicks kOneHour = 36'000'000;

// Both builds must give these doubles bit for bit, so they are compared as bits.
std::uint64_t Bits(double value) {
  // Comparing the doubles with == would let -0.0 pass for 0.0.
  return std::bit_cast<std::uint64_t>(value);
}

struct TruncCase {
  double value;
  std::int64_t asInt64;
  std::int32_t asInt32;
};

// The projection's safety rests on this conversion at the edges of the integer ranges.
TEST(SaturatingTrunc, TruncatesInsideAndSaturatesOutside) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // 2^63 - 1 has no double of its own and would round up to 2^63. The table therefore steps from
  // 2^63 - 1024, the last double that fits, straight to 2^63, the first that saturates. For 32
  // bits the limit has a fraction instead: 2147483647.9 still truncates to a value that fits.
  const TruncCase cases[] = {
      {0.0, 0, 0},
      {-0.0, 0, 0},
      {2.9, 2, 2},
      {-2.9, -2, -2},
      {-0.5, 0, 0},
      {2147483647.9, 2147483647, INT32_MAX},
      {2147483648.0, 2147483648, INT32_MAX},
      {-2147483648.9, -2147483648, INT32_MIN},
      {-2147483649.0, -2147483649, INT32_MIN},
      {9223372036854774784.0, 9223372036854774784, INT32_MAX},  // largest double below 2^63
      {9223372036854775808.0, INT64_MAX, INT32_MAX},            // 2^63
      {-9223372036854775808.0, INT64_MIN, INT32_MIN},           // -2^63 itself fits
      {-1e300, INT64_MIN, INT32_MIN},
      {kInf, INT64_MAX, INT32_MAX},
      {-kInf, INT64_MIN, INT32_MIN},
      {std::numeric_limits<double>::quiet_NaN(), 0, 0},
  };
  for (const TruncCase& c : cases) {
    EXPECT_EQ(SaturatingTrunc<std::int64_t>(c.value), c.asInt64) << c.value;
    EXPECT_EQ(SaturatingTrunc<std::int32_t>(c.value), c.asInt32) << c.value;
  }
}

// Speed is in hundred-millionths of the speed of light: 50,000,000 is v = 0.5, and the root of 1 -
// 0.25 gives 0.8660 for base frame 0 and its reciprocal 1.1547 for base frame 1.
struct RateCase {
  std::int32_t speed;
  double earth;      // base frame 0
  double spaceship;  // base frame 1
};

const RateCase kRates[] = {
    {0, 1.0, 1.0},
    {50'000'000, 0.8660254037844386, 1.1547005383792517},
    {86'602'540, 0.5000000065548399, 1.9999999737806409},
    {99'999'900, 0.0014142132088478148, 707.1069579492319},
    {99'999'999, 0.0001414213554150443, 7071.0678529787365},
};

TEST(ComputeTimeRate, GivesTheTableValuesExactly) {
  for (const RateCase& c : kRates) {
    EXPECT_EQ(Bits(ComputeTimeRate(c.speed, 0)), Bits(c.earth)) << c.speed;
    EXPECT_EQ(Bits(ComputeTimeRate(c.speed, 1)), Bits(c.spaceship)) << c.speed;
  }
}

TEST(ComputeTimeRate, EveryBaseFrameButOneIsEarth) {
  for (const std::uint32_t base : {2u, 0xFFFFFFFFu}) {
    EXPECT_EQ(Bits(ComputeTimeRate(50'000'000, base)), Bits(0.8660254037844386)) << base;
  }
}

TEST(ComputeTimeRate, BothFramesAreReciprocal) {
  // The last speed visited is 30 x 3,333,331 = 99,999,930. The loop must stay below 100,000,000,
  // where the product would be zero times infinity, which is NaN.
  for (std::int32_t speed = 0; speed < 100'000'000; speed += 3'333'331) {
    EXPECT_NEAR(ComputeTimeRate(speed, 0) * ComputeTimeRate(speed, 1), 1.0, 1e-15) << speed;
  }
}

TEST(ComputeTimeRate, NegativeSpeedActsAsItsMagnitude) {
  for (const RateCase& c : kRates) {
    EXPECT_EQ(Bits(ComputeTimeRate(-c.speed, 0)), Bits(c.earth)) << c.speed;
    EXPECT_EQ(Bits(ComputeTimeRate(-c.speed, 1)), Bits(c.spaceship)) << c.speed;
  }
}

// Speeds a hand-edited settings store can hold: the rate is zero, infinite or not a number,
// and the projection must still give a defined clock.
TEST(ComputeTimeRate, SpeedOfLightAndBeyond) {
  // At v = 1 the root is 0 and its reciprocal infinite; beyond that the root of a negative number
  // is NaN. INT32_MIN is the hardest of these speeds, because its magnitude does not fit a signed
  // 32-bit integer.
  EXPECT_EQ(ComputeTimeRate(100'000'000, 0), 0.0);
  EXPECT_TRUE(std::isinf(ComputeTimeRate(100'000'000, 1)));
  for (const std::int32_t speed : {100'000'001, INT32_MAX, INT32_MIN}) {
    EXPECT_TRUE(std::isnan(ComputeTimeRate(speed, 0))) << speed;
    EXPECT_TRUE(std::isnan(ComputeTimeRate(speed, 1))) << speed;
  }
}

struct ProjectionCase {
  std::int32_t speed;
  std::uint32_t base;
  ClockTicks elapsedOther;  // q
};

TEST(ProjectOtherTime, OneHourAfterTheStart) {
  // For example, 36,000,000 x 0.8660254 is about 31,176,914.54, which rounds to 31,176,915.
  const ProjectionCase cases[] = {
      {0, 0, kOneHour},
      {0, 1, kOneHour},
      {50'000'000, 0, 31'176'915},
      {50'000'000, 1, 41'569'219},
      {99'999'900, 0, 50'912},
      {99'999'900, 1, 25'455'850'486},
  };
  for (const ProjectionCase& c : cases) {
    const double rate = ComputeTimeRate(c.speed, c.base);
    EXPECT_EQ(ProjectOtherTime(k2000 + kOneHour, k2000, rate), k2000 + c.elapsedOther)
        << c.speed << " base " << c.base;
  }
}

TEST(ProjectOtherTime, TheDateOfTheProjection) {
  InitCycle();
  ClockDate date{};
  TicksToDate(date, ProjectOtherTime(k2000 + kOneHour, k2000, ComputeTimeRate(99'999'900, 1)));
  // The projection adds 25,455,850,486 ticks, which are 29 days, 11 hours, 6 minutes, 25 seconds
  // and 486 ticks, so 1 January becomes the 30th.
  EXPECT_EQ(date.Year, 2000u);
  EXPECT_EQ(date.Month, 1);
  EXPECT_EQ(date.Day, 30);
  EXPECT_EQ(date.Hour, 11);
  EXPECT_EQ(date.Minute, 6);
  EXPECT_EQ(date.Second, 25);
  EXPECT_EQ(date.SubSecond, 486);

  // From 1601 to 2024 at the highest speed on the spaceship: Earth's clock is millions of
  // years ahead.
  const ClockTicks from2024 = DateToTicks({2024, 1, 0, 1, 0, 0, 0, 0});
  // A start of 0 is the beginning of 1601. About 423 years times 7071.07 is roughly 2,991,050
  // years, and counted from 1601 that ends in the year 2,992,651.
  TicksToDate(date, ProjectOtherTime(from2024, 0, ComputeTimeRate(99'999'999, 1)));
  EXPECT_EQ(date.Year, 2'992'651u);
}

TEST(ProjectOtherTime, RateOneKeepsThisComputersClock) {
  // The elapsed times here are below 2^53 and so exact as doubles, which is why not even a single
  // tick may be lost at rate 1.
  for (const ClockTicks now : {k2000, k2000 + 1, k2000 + kOneHour, ClockTicks{1} << 53}) {
    EXPECT_EQ(ProjectOtherTime(now, k2000, 1.0), now) << now;
    EXPECT_EQ(ProjectOtherTime(now, k2000, ComputeTimeRate(0, 1)), now) << now;
  }
}

struct RoundingCase {
  ClockTicks elapsed;
  double rate;
  ClockTicks q;
};

// Because a half is added before truncating toward zero, times before the start are not the mirror
// image of those after it: even at rate 1, ten ticks before the start come out as nine.
TEST(ProjectOtherTime, RoundsByAddingAHalfAndTruncating) {
  const RoundingCase cases[] = {
      {0, 7071.0678529787365, 0},
      {0, 0.0, 0},
      {1, 0.5, 1},     // 1.0: half rounds up
      {1, 0.4999, 0},  // 0.9999
      {3, 0.5, 2},     // 2.0
      {-10, 1.0, -9},  // -9.5 truncates toward zero
      {-1, 0.5, 0},    // 0.0
      {-3, 0.5, -1},   // -1.0
  };
  for (const RoundingCase& c : cases) {
    EXPECT_EQ(ProjectOtherTime(k2000 + c.elapsed, k2000, c.rate), k2000 + c.q)
        << c.elapsed << " x " << c.rate;
  }
}

struct SaturationCase {
  const char* what;
  ClockTicks now;
  ClockTicks start;
  double rate;
  ClockTicks other;
};

TEST(ProjectOtherTime, StaysDefinedForEveryInput) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double fastest = ComputeTimeRate(99'999'999, 1);
  // Saturation can happen at three steps: the elapsed time, the product and the sum. With now at
  // the maximum and start at the minimum, the elapsed time is held at 2^63 - 1, and adding -2^63
  // gives -1. In the row below -2^63, the product of -2^62 and about 7071 is held at -2^63, and
  // adding the start 2^62 gives -2^62.
  const SaturationCase cases[] = {
      {"rate NaN stands at the start", k2000 + kOneHour, k2000, nan, k2000},
      {"zero times infinity stands at the start", k2000, k2000, kInf, k2000},
      {"infinite rate runs to the last tick", k2000 + 1, k2000, kInf, kMaxTicks},
      {"infinite rate backwards runs to the first", k2000 - 1, k2000, kInf, k2000 + kMinTicks},
      {"zero rate stands at the start", k2000 + kOneHour, k2000, 0.0, k2000},
      {"product beyond 2^63", ClockTicks{1} << 62, 0, fastest, kMaxTicks},
      {"product below -2^63", 0, ClockTicks{1} << 62, fastest, (ClockTicks{1} << 62) + kMinTicks},
      {"start at the minimum", 0, kMinTicks, 1.0, -1},  // elapsed saturates to 2^63 - 1
      {"start at the minimum, slow", k2000, kMinTicks, 0.5, kMinTicks + (ClockTicks{1} << 62)},
      // elapsed 1 - 2^63 is exact, but as a double it rounds to -2^63
      {"start at the maximum", 0, kMaxTicks, 1.0, -1},
      {"start at the maximum, fast", 0, kMaxTicks, 2.0, -1},
      {"now at the minimum", kMinTicks, kMaxTicks, 1.0, -1},
      {"now at the maximum", kMaxTicks, kMinTicks, 1.0, -1},
      {"sum beyond the maximum", kMaxTicks, kMaxTicks - 10, 2.0, kMaxTicks},
      {"sum below the minimum", kMinTicks, kMinTicks + 10, 2.0, kMinTicks},
  };
  for (const SaturationCase& c : cases) {
    EXPECT_EQ(ProjectOtherTime(c.now, c.start, c.rate), c.other) << c.what;
  }
}

// Every stored speed with every stored start time, at several present moments: whatever the
// result, computing it and converting it to a date is defined (the sanitizers watch), and the
// date is exactly that of the result, or the first instant of 1601 for a negative one.
TEST(ProjectOtherTime, HostileSettingsNeverMisbehave) {
  InitCycle();
  for (const std::int32_t speed : {0, 99'999'999, 100'000'000, INT32_MAX, INT32_MIN}) {
    for (const std::uint32_t base : {0u, 1u}) {
      const double rate = ComputeTimeRate(speed, base);
      for (const ClockTicks start : {kMinTicks, ClockTicks{-1}, ClockTicks{0}, k2000, kMaxTicks}) {
        for (const ClockTicks now : {kMinTicks, ClockTicks{0}, k2000, kMaxTicks}) {
          const ClockTicks other = ProjectOtherTime(now, start, rate);
          // A product with NaN is NaN, which converts to 0 ticks, so nothing is added to the
          // start.
          if (std::isnan(rate)) {
            EXPECT_EQ(other, start);
          }
          ClockDate date{};
          TicksToDate(date, other);
          // Converting back must return the same tick, which proves each date exact without a
          // table of expected dates.
          EXPECT_EQ(DateToTicks(date), std::max<ClockTicks>(other, 0))
              << speed << " " << base << " " << start << " " << now;
        }
      }
    }
  }
}

}  // namespace
