#include "clock/line_changes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/date_text.h"
#include "core/time_rate.h"

namespace {

constexpr ClockTicks kMaxTicks = std::numeric_limits<ClockTicks>::max();
constexpr ClockTicks kMinTicks = std::numeric_limits<ClockTicks>::min();
// 2027-01-02 10:00:00.0000, a whole second, minute and hour.
constexpr ClockTicks kMorning = DateToTicks(ClockDate{2027, 1, 0, 2, 10, 0, 0, 0});
const double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(NextWholeSecond, IsTheNextTurnOfThisComputersSeconds) {
  const struct {
    ClockTicks now;
    ClockTicks next;
  } cases[] = {
      {0, kTicksPerSecond},
      {kMorning, kMorning + kTicksPerSecond},
      {kMorning + 1, kMorning + kTicksPerSecond},
      {kMorning + 9'990, kMorning + kTicksPerSecond},
      {kMorning + 9'999, kMorning + kTicksPerSecond},
      // The face shows tick 0 for a time before it, so its next second is the first.
      {-1, kTicksPerSecond},
      {kMinTicks, kTicksPerSecond},
      // The last second a ClockTicks holds has no next one.
      {kMaxTicks / kTicksPerSecond * kTicksPerSecond - 1,
       kMaxTicks / kTicksPerSecond * kTicksPerSecond},
      {kMaxTicks / kTicksPerSecond * kTicksPerSecond, kMaxTicks},
      {kMaxTicks, kMaxTicks},
  };
  for (const auto& c : cases) EXPECT_EQ(NextWholeSecond(c.now), c.next) << c.now;
}

TEST(DelayUntil, RoundsUpToTheMillisecondAndAddsTheMargin) {
  static_assert(kChangeMargin == 2);
  const struct {
    ClockTicks now;
    ClockTicks at;
    std::uint32_t delay;
  } cases[] = {
      {kMorning, kMorning + kTicksPerSecond, 1002},
      {kMorning, kMorning + 1, 3},
      {kMorning, kMorning + 10, 3},
      {kMorning, kMorning + 11, 4},
      {kMorning, kMorning + 9'995, 1002},
      // A moment that has passed is due at once: the margin alone.
      {kMorning, kMorning, 2},
      {kMorning, kMorning - kTicksPerSecond, 2},
      // No delay is longer than the look-ahead, even across the whole range of ticks.
      {kMorning, kMorning + kChangeHorizon, 60'002},
      {kMorning, kMorning + 2 * kChangeHorizon, 60'002},
      {kMinTicks, kMaxTicks, 60'002},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DelayUntil(c.now, c.at), c.delay) << c.now << " to " << c.at;
  }
}

// A clock is followed value by value while its shown unit lasts at least 100 ms of this
// computer's time: every rate up to 600 (a minute of a clock 600 times as fast), none above.
TEST(FollowsEachChange, WhileTheShownUnitLastsATenthOfASecond) {
  const struct {
    double rate;
    bool follows;
  } cases[] = {
      {1.0, true},
      {2.0, true},
      {10.0, true},  // a second in 100 ms
      {std::nextafter(10.0, kInfinity), true},
      {600.0, true},  // a minute in 100 ms
      {std::nextafter(600.0, kInfinity), false},
      {ComputeTimeRate(99'999'900, 1), false},  // the default, 707 times as fast
      {ComputeTimeRate(99'999'999, 1), false},  // the largest rate
      {std::nextafter(1.0, 0.0), true},         // a tenth in just over 100 ms
      {0.1, true},
      {std::nextafter(0.1, 0.0), true},
      {0.01, true},
      {0.001, true},
      {std::nextafter(0.001, 0.0), true},
      {ComputeTimeRate(99'999'999, 0), true},  // the slowest, a tick in 0.7 s
      // A clock that stands still, runs backwards or has no rate keeps the pace.
      {0.0, false},
      {-1.0, false},
      {kInfinity, false},
      {kNaN, false},
  };
  for (const auto& c : cases) EXPECT_EQ(FollowsEachChange(c.rate), c.follows) << c.rate;
}

struct ChangeCase {
  const char* name;
  ClockTicks now;
  ClockTicks startTime;
  double rate;
  std::optional<ClockTicks> next;  // nullopt: no change within the look-ahead
};

void PrintTo(const ChangeCase& c, std::ostream* os) {
  *os << c.name;
}

class NextOtherChangeTest : public testing::TestWithParam<ChangeCase> {};

// The shown unit of the other clock at a moment, as the face computes it.
ClockTicks OtherShownUnit(ClockTicks now, const ChangeCase& c) {
  return ShownUnit(ProjectOtherTime(now, c.startTime, c.rate), ShownTimeUnit(c.rate));
}

TEST_P(NextOtherChangeTest, IsTheFirstMomentTheFaceShowsAnotherValue) {
  const ChangeCase& c = GetParam();
  const std::optional<ClockTicks> next = NextOtherChange(c.now, c.startTime, c.rate);
  ASSERT_EQ(next.has_value(), c.next.has_value());
  if (!next.has_value()) return;
  EXPECT_EQ(*next, *c.next);
  // Whatever the arithmetic, the text changes exactly there and not a tick before.
  EXPECT_GT(*next, c.now);
  EXPECT_NE(OtherShownUnit(*next, c), OtherShownUnit(c.now, c));
  EXPECT_EQ(OtherShownUnit(*next - 1, c), OtherShownUnit(c.now, c));
}

// Rates 1.9999999737806409 (86.602540 % of c on the spaceship) and 0.0014142132088478148 (the
// default speed on Earth) are the time model's; the others are exact doubles. Where the product
// rounds, the expected moment is the first tick whose half-up product reaches the next unit.
INSTANTIATE_TEST_SUITE_P(
    Rates, NextOtherChangeTest,
    testing::Values(
        // At rest both clocks turn their seconds together.
        ChangeCase{"RateOne", kMorning + 3'000, kMorning - 12'345, 1.0, kMorning + kTicksPerSecond},
        ChangeCase{"RateOneOnTheSecond", kMorning, kMorning - 12'345, 1.0,
                   kMorning + kTicksPerSecond},
        // Twice as fast: a new second every 500 ms; the half-up rounding turns it at 4999.75,
        // so at the tick after.
        ChangeCase{"RateTwo", kMorning + 1, kMorning, 2.0, kMorning + 5'000},
        ChangeCase{"RateTwoNextHalf", kMorning + 5'000, kMorning, 2.0, kMorning + 10'000},
        ChangeCase{"NearlyTwo", kMorning, kMorning, 1.9999999737806409, kMorning + 5'000},
        // Ten times as fast still shows seconds: one every 100 ms.
        ChangeCase{"RateTen", kMorning + 10, kMorning, 10.0, kMorning + 1'000},
        // Just over ten: minutes, one every six seconds.
        ChangeCase{"JustOverTen", kMorning + 1, kMorning, std::nextafter(10.0, kInfinity),
                   kMorning + 60'000},
        // 600 times as fast: a minute in 100 ms; 707 (the default), one in 84.9 ms.
        ChangeCase{"Rate600", kMorning + 1, kMorning, 600.0, kMorning + 1'000},
        ChangeCase{"DefaultOnTheSpaceship", kMorning + 1, kMorning, 707.1069579492319,
                   kMorning + 849},
        ChangeCase{"LargestRate", kMorning + 1, kMorning, 7071.0678529787365, kMorning + 85},
        // Tenths, hundredths, thousandths and ticks of slower clocks.
        ChangeCase{"Half", kMorning + 1, kMorning, 0.5, kMorning + 1'999},
        ChangeCase{"JustBelowOne", kMorning, kMorning, std::nextafter(1.0, 0.0), kMorning + 1'000},
        ChangeCase{"Tenth", kMorning, kMorning, 0.1, kMorning + 9'995},
        ChangeCase{"DefaultOnEarth", kMorning + 1, kMorning, 0.0014142132088478148,
                   kMorning + 6'718},
        ChangeCase{"SlowestRate", kMorning + 1, kMorning, 0.0001414213554150443, kMorning + 3'536},
        // A start far in the future: the other clock runs towards it from far back, at its
        // own pace all the same.
        ChangeCase{"StartFarAhead", kMorning, kMorning + 100 * 365 * kTicksPerDay, 2.0,
                   kMorning + 5'000},
        ChangeCase{"StartAheadSlowly", kMorning, kMorning + 7 * kTicksPerDay + 3, 0.5,
                   kMorning + 1'995},
        // Past the 2^53 ticks a double holds exactly (the clock 14 million years after its start):
        // the elapsed time rounds, and the change is still where the face's arithmetic puts it.
        ChangeCase{"BeyondExactElapsed", kMaxTicks / 2, 0, 1.0, kMaxTicks / 2 + 2'562},
        // Close to the end of the ticks the look-ahead stops at the last one.
        ChangeCase{"NearTheLastTick", kMaxTicks - 20'000, kMaxTicks - 20'000, 1.0,
                   kMaxTicks - 15'807},
        // Nothing changes: a clock held at the last tick, one long before tick 0 (which the
        // face shows as tick 0), one that stands still, and one without a rate.
        ChangeCase{"HeldAtTheLastTick", kMorning, 0, 7071.0678529787365 * 1e6, std::nullopt},
        ChangeCase{"LongBeforeTickZero", kMorning, kMorning + 500 * 365 * kTicksPerDay, 2.0,
                   std::nullopt},
        ChangeCase{"StandingStill", kMorning, kMorning - 1, 0.0, std::nullopt},
        ChangeCase{"NotANumber", kMorning, kMorning, kNaN, std::nullopt},
        ChangeCase{"SaturatedElapsed", kMaxTicks - 5, kMinTicks, 2.0, std::nullopt}),
    [](const testing::TestParamInfo<ChangeCase>& tested) { return tested.param.name; });

// Over many seconds of a clock twice as fast, each change comes 500 ms after the one before:
// every second of the other clock is shown, evenly.
TEST(NextOtherChange, RateTwoTurnsEveryHalfSecond) {
  const double rate = 2.0;
  ClockTicks now = kMorning + 1;
  ClockTicks previous = 0;
  for (int change = 0; change < 40; ++change) {
    const std::optional<ClockTicks> next = NextOtherChange(now, kMorning, rate);
    ASSERT_TRUE(next.has_value());
    if (change > 0) {
      EXPECT_EQ(*next - previous, 5'000) << change;
    }
    previous = *next;
    now = *next;
  }
}

}  // namespace
