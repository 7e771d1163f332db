// Each conversion of the clock beside a plain version of it built on <chrono>'s civil
// calendar and snprintf, so that one run shows the ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "core/clock_ticks.h"
#include "core/date_text.h"
#include "core/time_rate.h"

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000>>;
// Moves a day count from the clock's origin, 1 January 1601, to the 1970 origin of sys_days.
constexpr std::int64_t kDays1601To1970 = 134'774;
constexpr std::size_t kInputs = 4096;  // a power of two, for the index mask

// Moments of this century: what the clock of this computer shows.
std::vector<ClockTicks> PresentTicks() {
  // The fixed seed gives the same moments at each call, so the benchmarks compared with each other
  // work on equal inputs.
  std::mt19937_64 random(2024);
  std::uniform_int_distribution<ClockTicks> ticks(DateToTicks({2000, 1, 0, 1, 0, 0, 0, 0}),
                                                  DateToTicks({2100, 1, 0, 1, 0, 0, 0, 0}));
  std::vector<ClockTicks> values(kInputs);
  for (ClockTicks& value : values) value = ticks(random);
  return values;
}

// Any moment up to the last tick: what a fast other clock shows, nearly always folded.
std::vector<ClockTicks> AnyTicks() {
  std::mt19937_64 random(1460);
  std::uniform_int_distribution<ClockTicks> ticks(0, kLastClockTicks);
  std::vector<ClockTicks> values(kInputs);
  for (ClockTicks& value : values) value = ticks(random);
  return values;
}

// Splits the ticks into whole days and the rest of the day. Tick 0 becomes day -134,774, which is
// Monday 1 January 1601. One day plus 36,610,005 ticks gives 2 January, 01:01:01 and 5
// ten-thousandths. Ticks must not be negative, because the division truncates towards zero and
// would leave a negative time of day.
ClockDate ChronoTicksToDate(ClockTicks ticks) {
  using namespace std::chrono;
  const sys_days day{days{ticks / kTicksPerDay - kDays1601To1970}};
  const year_month_day ymd{day};
  const hh_mm_ss<Ticks> time{Ticks{ticks % kTicksPerDay}};
  return {static_cast<std::uint32_t>(int{ymd.year()}),
          static_cast<std::uint16_t>(unsigned{ymd.month()}),
          static_cast<std::uint16_t>(weekday{day}.c_encoding()),
          static_cast<std::uint16_t>(unsigned{ymd.day()}),
          static_cast<std::uint16_t>(time.hours().count()),
          static_cast<std::uint16_t>(time.minutes().count()),
          static_cast<std::uint16_t>(time.seconds().count()),
          static_cast<std::int32_t>(time.subseconds().count())};
}

void BM_TicksToDate(benchmark::State& state) {
  // The setup and the inputs stay outside the timed loop, so only the conversion is measured.
  InitCycle();
  const std::vector<ClockTicks> inputs = state.range(0) == 0 ? PresentTicks() : AnyTicks();
  std::size_t i = 0;
  ClockDate date{};
  for (auto _ : state) {
    // The mask wraps the index: after 4095 comes 0 again, without a division that would add to the
    // measured time.
    TicksToDate(date, inputs[i++ & (kInputs - 1)]);
    benchmark::DoNotOptimize(date);
  }
}
BENCHMARK(BM_TicksToDate)->ArgName("full_range")->Arg(0)->Arg(1);

// Takes present moments only, so its counterpart is BM_TicksToDate with full_range 0.
void BM_ChronoTicksToDate(benchmark::State& state) {
  const std::vector<ClockTicks> inputs = PresentTicks();
  std::size_t i = 0;
  for (auto _ : state) {
    ClockDate date = ChronoTicksToDate(inputs[i++ & (kInputs - 1)]);
    benchmark::DoNotOptimize(date);
  }
}
BENCHMARK(BM_ChronoTicksToDate);

// The plain version of one clock line's two texts: 12-hour clock with weekday and zeros at the
// rate 1, which shows whole seconds.
void SnprintfClockLine(const ClockDate& date, char (&dateText)[kClockTextSize],
                       char (&timeText)[kClockTextSize]) {
  static const char* const kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const int hour = date.Hour % 12 == 0 ? 12 : date.Hour % 12;
  int dateLength = std::snprintf(dateText, sizeof dateText, "    %u %02u/%02u %s ", date.Year,
                                 date.Month, date.Day, kWeekdays[date.DayOfWeek]);
  int timeLength = std::snprintf(timeText, sizeof timeText, "%s %02d:%02d:%02d    ",
                                 date.Hour < 12 ? "AM" : "PM", hour, date.Minute, date.Second);
  // Marking the lengths and texts as used keeps the compiler from dropping the formatting calls.
  benchmark::DoNotOptimize(dateLength);
  benchmark::DoNotOptimize(timeLength);
  benchmark::DoNotOptimize(dateText);
  benchmark::DoNotOptimize(timeText);
}

// The two texts of one clock line from its ticks, 12-hour clock with weekday and zeros.
constexpr std::uint32_t kFullFormat = kTwelveHourClock | kShowWeekday | kLeadingZeros;

// Times the conversion and the formatting together, as BM_ChronoFormatClockLine does for the plain
// version.
void BM_FormatClockLine(benchmark::State& state) {
  InitCycle();
  const std::vector<ClockTicks> inputs = PresentTicks();
  std::size_t i = 0;
  char dateText[kClockTextSize];
  char timeText[kClockTextSize];
  std::uint16_t dateLength = 0;
  std::uint16_t timeLength = 0;
  for (auto _ : state) {
    ClockDate date{};
    TicksToDate(date, inputs[i++ & (kInputs - 1)]);
    FormatDateTime(date, dateText, dateLength, timeText, timeLength, 1.0, kFullFormat, 0);
    benchmark::DoNotOptimize(dateText);
    benchmark::DoNotOptimize(timeText);
  }
}
BENCHMARK(BM_FormatClockLine);

void BM_ChronoFormatClockLine(benchmark::State& state) {
  const std::vector<ClockTicks> inputs = PresentTicks();
  std::size_t i = 0;
  char dateText[kClockTextSize];
  char timeText[kClockTextSize];
  for (auto _ : state) {
    SnprintfClockLine(ChronoTicksToDate(inputs[i++ & (kInputs - 1)]), dateText, timeText);
  }
}
BENCHMARK(BM_ChronoFormatClockLine);

// The texts alone, from dates made beforehand, beside the same two snprintf calls.
std::vector<ClockDate> PresentDates() {
  // Done here for the callers, which get finished dates and don't call InitCycle themselves.
  InitCycle();
  std::vector<ClockDate> dates;
  for (const ClockTicks ticks : PresentTicks()) {
    ClockDate date{};
    TicksToDate(date, ticks);
    dates.push_back(date);
  }
  return dates;
}

void BM_FormatDateTime(benchmark::State& state) {
  const std::vector<ClockDate> inputs = PresentDates();
  std::size_t i = 0;
  char dateText[kClockTextSize];
  char timeText[kClockTextSize];
  std::uint16_t dateLength = 0;
  std::uint16_t timeLength = 0;
  for (auto _ : state) {
    FormatDateTime(inputs[i++ & (kInputs - 1)], dateText, dateLength, timeText, timeLength, 1.0,
                   kFullFormat, 0);
    benchmark::DoNotOptimize(dateText);
    benchmark::DoNotOptimize(timeText);
  }
}
BENCHMARK(BM_FormatDateTime);

void BM_SnprintfDateTime(benchmark::State& state) {
  const std::vector<ClockDate> inputs = PresentDates();
  std::size_t i = 0;
  char dateText[kClockTextSize];
  char timeText[kClockTextSize];
  for (auto _ : state) SnprintfClockLine(inputs[i++ & (kInputs - 1)], dateText, timeText);
}
BENCHMARK(BM_SnprintfDateTime);

// One input of the projection. The speed counts in steps of 1e-8 of the speed of light, and base 1
// selects the inverse of the rate that base 0 gives.
struct Projection {
  std::int32_t speed;
  std::uint32_t base;
  ClockTicks now;
  ClockTicks start;
};

std::vector<Projection> Projections() {
  std::mt19937_64 random(99'999'900);
  // The upper bound keeps the fraction below 1, so the square root in the chrono version stays
  // above zero and its inverse finite.
  std::uniform_int_distribution<std::int32_t> speed(0, 99'999'999);
  std::uniform_int_distribution<std::uint32_t> base(0, 1);
  const std::vector<ClockTicks> present = PresentTicks();
  std::vector<Projection> values(kInputs);
  for (std::size_t i = 0; i < kInputs; ++i) {
    // Since 7 is odd, the masked product visits each index once, so every moment also serves as a
    // start. Index 1000 takes its start from 7000 - 4096 = 2904. A start can lie after its now,
    // which makes the elapsed time negative.
    values[i] = {speed(random), base(random), present[i], present[(i * 7) & (kInputs - 1)]};
  }
  return values;
}

void BM_ProjectOtherTime(benchmark::State& state) {
  const std::vector<Projection> inputs = Projections();
  std::size_t i = 0;
  for (auto _ : state) {
    const Projection& p = inputs[i++ & (kInputs - 1)];
    // The rate is computed inside the timed loop, because the chrono version also pays for its
    // square root there.
    const ClockTicks other = ProjectOtherTime(p.now, p.start, ComputeTimeRate(p.speed, p.base));
    benchmark::DoNotOptimize(other);
  }
}
BENCHMARK(BM_ProjectOtherTime);

// The same with chrono durations: no saturation, and rounding by std::chrono::round.
void BM_ChronoProjectOtherTime(benchmark::State& state) {
  const std::vector<Projection> inputs = Projections();
  std::size_t i = 0;
  for (auto _ : state) {
    const Projection& p = inputs[i++ & (kInputs - 1)];
    // A speed of 50,000,000 gives x = 0.5 and r = 0.8660, so the rate is 0.8660 for base 0 and
    // 1.1547 for base 1.
    const double x = p.speed * 1e-8;
    const double r = std::sqrt(1.0 - x * x);
    const double rate = p.base == 1 ? 1.0 / r : r;
    const std::chrono::duration<double, std::ratio<1, 10'000>> elapsed = Ticks{p.now - p.start};
    // The result fits without saturation: a century is about 3.2e13 ticks and the highest rate
    // about 7071, which makes some 2.2e17, far below the 64-bit limit of 9.2e18. A tie rounds to
    // the even tick.
    const Ticks other = Ticks{p.start} + std::chrono::round<Ticks>(elapsed * rate);
    benchmark::DoNotOptimize(other);
  }
}
BENCHMARK(BM_ChronoProjectOtherTime);

}  // namespace

BENCHMARK_MAIN();
