#include "dialogs/start_time_steps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr ClockTicks kMin = std::numeric_limits<ClockTicks>::min();
constexpr ClockTicks kMax = std::numeric_limits<ClockTicks>::max();

constexpr ClockTicks At(std::uint32_t year, std::uint16_t month, std::uint16_t day,
                        std::uint16_t hour = 0, std::uint16_t minute = 0, std::uint16_t second = 0,
                        std::int32_t subSecond = 0) {
  return DateToTicks(ClockDate{year, month, 0, day, hour, minute, second, subSecond});
}

// The present of most cases: the clock's latest repaint.
constexpr ClockTicks kNow = At(2024, 2, 29, 13, 45, 30, 1230);

// The worked examples: a mean year moves the time of day by 5 h 48 min 46.08 s.
static_assert(kYearStep == 365 * kTicksPerDay + 5 * kTicksPerHour + 48 * kTicksPerMinute +
                               46 * kTicksPerSecond + 800);
static_assert(At(1998, 5, 30, 23, 48, 16) + kYearStep == At(1999, 5, 31, 5, 37, 2, 800));
static_assert(At(1999, 1, 31) + kMonthStep == At(1999, 3, 2, 10, 29, 3, 8400));

TEST(BarStep, EachBarMovesByItsUnitAndNoOtherNumberMovesAtAll) {
  const struct {
    int bar;
    ClockTicks step;
  } cases[] = {
      {0, 315'569'260'800},  // year
      {1, 26'297'438'400},   // month
      {2, 864'000'000},      // day
      {3, 36'000'000},       // hour
      {4, 600'000},          // minute
      {5, 10'000},           // second
      {6, 1},                // tick
      {-1, 0},
      {7, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(BarStep(c.bar), c.step) << c.bar;
}

TEST(StepDirection, OnlyTheArrowCodesStep) {
  const struct {
    std::uint16_t code;
    int direction;
  } cases[] = {
      {0, 1},   // SB_LINEUP: a later start
      {1, -1},  // SB_LINEDOWN
      {2, 1},   // SB_PAGEUP
      {3, -1},  // SB_PAGEDOWN
      {4, 0},   // SB_THUMBPOSITION
      {5, 0},   // SB_THUMBTRACK
      {6, 0},   // SB_TOP
      {7, 0},   // SB_BOTTOM
      {8, 0},   // SB_ENDSCROLL
      {0xFFFF, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepDirection(static_cast<ScrollCode>(c.code)), c.direction) << c.code;
  }
}

struct MoveCase {
  const char* name;
  ClockTicks start;
  ClockTicks delta;
  ClockTicks now;
  ClockTicks expected;
};

void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}

class SteppedStartTimeCase : public testing::TestWithParam<MoveCase> {};

TEST_P(SteppedStartTimeCase, KeepsTheStartBetweenTickZeroAndThePresent) {
  const MoveCase& c = GetParam();
  EXPECT_EQ(SteppedStartTime(c.start, c.delta, c.now), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SteppedStartTimeCase,
    testing::Values(
        MoveCase{"YearUp", At(1998, 5, 30), kYearStep, kNow, At(1998, 5, 30) + kYearStep},
        MoveCase{"DayDown", kNow, -kTicksPerDay, kNow, kNow - kTicksPerDay},
        // Both bounds are accepted, one tick past them is not.
        MoveCase{"UpToThePresent", kNow - kYearStep, kYearStep, kNow, kNow},
        MoveCase{"UpPastThePresent", kNow - kYearStep + 1, kYearStep, kNow, kNow - kYearStep + 1},
        MoveCase{"TickPastThePresent", kNow, 1, kNow, kNow},
        MoveCase{"DownToTickZero", kYearStep, -kYearStep, kNow, 0},
        MoveCase{"DownPastTickZero", kYearStep - 1, -kYearStep, kNow, kYearStep - 1},
        MoveCase{"TickBelowZero", 0, -1, kNow, 0},
        // Right after "Computer time" the start is the present: a second up waits for a
        // repaint a second later, a tick up for one a tick later.
        MoveCase{"SecondUpTooEarly", kNow - 9'999, kTicksPerSecond, kNow, kNow - 9'999},
        MoveCase{"SecondUpAfterASecond", kNow - 10'000, kTicksPerSecond, kNow, kNow},
        MoveCase{"TickUpAfterATick", kNow - 1, 1, kNow, kNow},
        // A start after the present (stored so, or between "Computer time" and the next
        // repaint): only a down step that lands at or before the present moves it; one that
        // still lands after it is refused, as is every up step.
        MoveCase{"AfterThePresentDayDown", kNow + kTicksPerHour, -kTicksPerDay, kNow,
                 kNow + kTicksPerHour - kTicksPerDay},
        MoveCase{"AfterThePresentHourDownToThePresent", kNow + kTicksPerHour, -kTicksPerHour, kNow,
                 kNow},
        MoveCase{"AfterThePresentTickDownStillAfterIt", kNow + kTicksPerHour, -1, kNow,
                 kNow + kTicksPerHour},
        MoveCase{"YearAfterThePresentTickDown", kNow + kYearStep, -1, kNow, kNow + kYearStep},
        MoveCase{"AfterThePresentUp", kNow + kTicksPerHour, 1, kNow, kNow + kTicksPerHour},
        MoveCase{"LargestDownStillAfterThePresent", kMax, -kYearStep, kNow, kMax},
        MoveCase{"LargestUpWouldOverflow", kMax, kYearStep, kNow, kMax},
        MoveCase{"LargestIsThePresent", kMax, 1, kMax, kMax},
        MoveCase{"LargestPresentDown", kMax, -1, kMax, kMax - 1},
        // A stored start before tick 0: only an up step that lands at or after 0 moves it; one
        // that still lands below 0 is refused, as is every down step, even one that would pass
        // below the 64-bit range.
        MoveCase{"NegativeTickUp", -1, 1, kNow, 0},
        MoveCase{"NegativeYearUp", -1, kYearStep, kNow, kYearStep - 1},
        MoveCase{"FarNegativeYearUpStillBelowZero", -10 * kYearStep, kYearStep, kNow,
                 -10 * kYearStep},
        MoveCase{"NegativeDown", -1, -1, kNow, -1},
        MoveCase{"SmallestUpStillBelowZero", kMin, kYearStep, kNow, kMin},
        MoveCase{"SmallestDownWouldOverflow", kMin, -1, kMin, kMin},
        // Before the clock's first repaint the present reads 0, and a clock set before 1601
        // reads less: no start lies within both bounds, so no step moves one.
        MoveCase{"NoPresentYetUp", 0, 1, 0, 0},
        MoveCase{"NegativePresentDown", kYearStep, -1, -5, kYearStep},
        MoveCase{"NegativePresentUp", -kYearStep, kYearStep, -5, -kYearStep},
        MoveCase{"NegativePresentUpToIt", -kYearStep, kYearStep - 5, -5, -kYearStep}),
    [](const testing::TestParamInfo<MoveCase>& tested) { return tested.param.name; });

TEST(SteppedStartTimeRoundTrip, YearUpThenDownReturnsAndTwelveMonthsAreAYear) {
  const ClockTicks start = At(1998, 5, 30, 23, 48, 16);
  const ClockTicks up = SteppedStartTime(start, kYearStep, kNow);
  ASSERT_NE(up, start);
  EXPECT_EQ(SteppedStartTime(up, -kYearStep, kNow), start);

  ClockTicks monthly = start;
  for (int month = 0; month < 12; ++month) monthly = SteppedStartTime(monthly, kMonthStep, kNow);
  EXPECT_EQ(monthly, up);
}

// Whatever the start time, the present and the step, nothing overflows (the sanitizers watch)
// and a step either lands within tick 0 and the present or moves nothing.
TEST(SteppedStartTimeSweep, AStepLandsWithinTheBoundsOrMovesNothing) {
  const ClockTicks starts[] = {kMin, kMin + 1, -kYearStep,       -1,       0,   1, kNow - 1,
                               kNow, kNow + 1, 1000 * kYearStep, kMax - 1, kMax};
  const ClockTicks nows[] = {kMin, -1, 0, 1, kNow, kMax - 1, kMax};
  for (ClockTicks now : nows) {
    for (ClockTicks start : starts) {
      for (const ClockTicks step : kBarSteps) {
        for (int direction : {1, -1}) {
          const ClockTicks delta = direction * step;
          ClockTicks landing = 0;
          const bool overflows = __builtin_add_overflow(start, delta, &landing);
          const bool within = !overflows && landing >= 0 && landing <= now;
          EXPECT_EQ(SteppedStartTime(start, delta, now), within ? landing : start)
              << start << " " << delta << " " << now;
        }
      }
    }
  }
}

class FormatStartTimeText : public testing::Test {
 protected:
  void SetUp() override { InitCycle(); }

  static std::string Text(ClockTicks start, std::uint32_t timeFormat) {
    char text[kStartTimeTextSize];
    ::FormatStartTimeText(text, start, timeFormat);
    return text;
  }
};

TEST_F(FormatStartTimeText, ShowsTheWholeStartToTheTickInEnglish) {
  const struct {
    ClockTicks start;
    std::uint32_t timeFormat;
    const char* text;
  } cases[] = {
      {At(1998, 5, 30, 23, 48, 16), 3, "Start Time    1998 5/30 Sat PM 11:48:16.0000    "},
      {At(1998, 5, 30, 23, 48, 16), 0, "Start Time    1998 5/30 23:48:16.0000    "},
      {At(1998, 5, 30, 23, 48, 16), 7, "Start Time    1998 05/30 Sat PM 11:48:16.0000    "},
      {kNow, 4, "Start Time    2024 02/29 13:45:30.1230    "},
      {kNow + 1, 4, "Start Time    2024 02/29 13:45:30.1231    "},
      // The longest texts: the last tick, folded by 1460 cycles.
      {kMax, 7, "Start Time    29229303 06/19 Tue PM 05:31:17.5807    "},
      // Tick 0, and a stored start before it, show the first instant.
      {0, 3, "Start Time    1601 1/1 Mon AM 12:00:00.0000    "},
      {-1, 3, "Start Time    1601 1/1 Mon AM 12:00:00.0000    "},
      {kMin, 3, "Start Time    1601 1/1 Mon AM 12:00:00.0000    "},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(c.start, c.timeFormat), c.text) << c.start;
}

}  // namespace
