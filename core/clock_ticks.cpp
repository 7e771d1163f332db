#include "core/clock_ticks.h"

ClockTicks CycleStartTicks = 0;
ClockTicks CycleEndTicks = 0;

namespace {

constexpr ClockDate MakeDate(std::uint32_t year, std::uint16_t month, std::uint16_t day,
                             std::uint16_t hour = 0, std::uint16_t minute = 0,
                             std::uint16_t second = 0, std::int32_t subSecond = 0) {
  return {year, month, 0, day, hour, minute, second, subSecond};
}

// Anchors the compiler checks: the epoch, a familiar date, the cycle values and the last tick.
static_assert(DaysFromCivil(1601, 1, 1) == 0);
static_assert(WeekdayFromDays(0) == 1);
static_assert(DateToTicks(MakeDate(2000, 1, 1)) == 125'911'584'000'000);
static_assert(DateToTicks(MakeDate(2024, 2, 29, 13, 45, 30, 1230)) == 133'536'879'301'230);
static_assert(DateToTicks(kCycleStartDate) == 2'650'467'744'000'000);
static_assert(DateToTicks(kCycleEndDate) == 8'961'858'144'000'000);
static_assert(DateToTicks(kCycleEndDate) - DateToTicks(kCycleStartDate) == kCycleLengthTicks);
static_assert(DateToTicks(MakeDate(50000, 7, 4, 12)) == 15'273'408'816'000'000);
static_assert(DateToTicks(MakeDate(kLastClockYear, 6, 19, 17, 31, 17, 5807)) == kLastClockTicks);
static_assert(CivilFromDays(kLastClockTicks / kTicksPerDay).Year == kLastClockYear);
static_assert(CivilFromDays(DaysFromCivil(30000, 2, 29)).Day == 29);

}  // namespace

void FoldTicks(ClockTicks ticks, ClockTicks& folded, std::uint16_t& cycleCount) {
  const ClockTicks cycleLength = CycleEndTicks - CycleStartTicks;
  // Before InitCycle the length is zero; the calendar below is exact unfolded as well, so an
  // early call converts without folding instead of dividing by zero.
  if (cycleLength > 0 && ticks > CycleEndTicks) {
    // One division gives both: (ticks - CycleEndTicks) mod length is the remainder of
    // (ticks - CycleStartTicks), as the two differ by one length.
    const ClockTicks count = (ticks - CycleStartTicks) / cycleLength;  // [1, 1460]
    folded = ticks - count * cycleLength;  // CycleStartTicks + that remainder
    cycleCount = static_cast<std::uint16_t>(count);
  } else {
    folded = ticks;
    cycleCount = 0;
  }
}

void TicksToDate(ClockDate& date, ClockTicks ticks) {
  // There is no date before 1601: a negative value (a clock set back, a stored start time
  // edited by hand) shows the first instant, 1601-01-01 00:00:00.0000.
  if (ticks < 0) ticks = 0;
  ClockTicks folded = 0;
  std::uint16_t cycleCount = 0;
  FoldTicks(ticks, folded, cycleCount);

  // Not negative from here on; unsigned division by a constant needs no sign correction.
  const auto value = static_cast<std::uint64_t>(folded);
  const auto days = static_cast<std::int64_t>(value / kTicksPerDay);
  const auto secondOfDay = static_cast<std::uint32_t>(value % kTicksPerDay / kTicksPerSecond);
  const CivilDate civil = CivilFromDays(days);
  date.Year = std::uint32_t{cycleCount} * kYearCycle + civil.Year;  // at most 29,229,303
  date.Month = static_cast<std::uint16_t>(civil.Month);
  date.DayOfWeek = static_cast<std::uint16_t>(WeekdayFromDays(days));
  date.Day = static_cast<std::uint16_t>(civil.Day);
  date.Hour = static_cast<std::uint16_t>(secondOfDay / 3600);
  date.Minute = static_cast<std::uint16_t>(secondOfDay / 60 % 60);
  date.Second = static_cast<std::uint16_t>(secondOfDay % 60);
  date.SubSecond = static_cast<std::int32_t>(value % kTicksPerSecond);
}

void InitCycle() {
  // Neither reference year folds, so the still-zero cycle values do not enter the results.
  CycleEndTicks = DateToTicks(kCycleEndDate);
  CycleStartTicks = DateToTicks(kCycleStartDate);
}
