#pragma once
// ClockTicks and the calendar: 100-microsecond ticks since 1601-01-01 00:00:00 local time,
// and their broken-down dates, folded by 20000-year cycles so that every tick up to 2^63-1
// has an exact date and weekday.
//
// The calendar is the proleptic Gregorian one, computed here rather than by the platform so
// that both builds agree and the tests can check it natively. It gives what the platform's
// SystemTimeToFileTime and FileTimeToSystemTime give for the years 1601 to 30827.
#include <algorithm>
#include <cstdint>
#include <limits>

using ClockTicks = std::int64_t;

struct ClockDate {
  std::uint32_t Year;       // 1601 up to 29,229,303
  std::uint16_t Month;      // 1..12
  std::uint16_t DayOfWeek;  // 0 = Sunday
  std::uint16_t Day;        // 1..31
  std::uint16_t Hour;       // 0..23
  std::uint16_t Minute;     // 0..59
  std::uint16_t Second;     // 0..59
  std::int32_t SubSecond;   // ticks within the second, 0..9999
};

constexpr ClockTicks kTicksPerSecond = 10'000;
constexpr ClockTicks kTicksPerMinute = 60 * kTicksPerSecond;
constexpr ClockTicks kTicksPerHour = 60 * kTicksPerMinute;
constexpr ClockTicks kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr ClockTicks kLastClockTicks = std::numeric_limits<ClockTicks>::max();

// The platform's FILETIME counts 100-nanosecond units, a thousandth of a tick.
constexpr std::uint64_t kFileTimePerTick = 1000;

constexpr std::uint32_t kFirstClockYear = 1601;
constexpr std::uint32_t kLastClockYear = 29'229'303;  // the year of kLastClockTicks

// Twenty thousand years are fifty 400-year Gregorian cycles and a whole number of weeks, so a
// date folded by whole cycles keeps its month, day, weekday and time of day.
constexpr std::uint32_t kYearCycle = 20'000;
constexpr std::uint32_t kFoldAboveYear = 30'000;
constexpr std::uint32_t kFoldedFirstYear = 10'000;
constexpr ClockTicks kDaysPer400Years = 146'097;
constexpr ClockTicks kCycleDays = kDaysPer400Years * (kYearCycle / 400);
static_assert(kCycleDays == 7'304'850 && kCycleDays % 7 == 0);
constexpr ClockTicks kCycleLengthTicks = kCycleDays * kTicksPerDay;

// The reference dates from which InitCycle computes the cycle values.
constexpr ClockDate kCycleStartDate{kFoldedFirstYear, 1, 0, 1, 0, 0, 0, 0};
constexpr ClockDate kCycleEndDate{kFoldAboveYear, 1, 0, 1, 0, 0, 0, 0};

// Zero until InitCycle runs; written once at start-up.
extern ClockTicks CycleStartTicks;
extern ClockTicks CycleEndTicks;

// ---- The proleptic Gregorian calendar, counted in days since 1601-01-01 (day 0, a Monday).
// The day arithmetic counts years from 1 March, so that the leap day ends the year and the
// month lengths from March on follow the pattern (153 * month + 2) / 5.

constexpr bool IsLeapYear(std::uint32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// month 1..12
constexpr unsigned DaysInMonth(std::uint32_t year, unsigned month) {
  constexpr unsigned kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29u : kLengths[month - 1];
}

// Days from 0000-03-01 to 1601-01-01.
constexpr std::int64_t kDaysFromMarch0To1601 = 584'694;

// Days since 1601-01-01 of a valid date with year from 1601 on.
constexpr std::int64_t DaysFromCivil(std::uint32_t year, unsigned month, unsigned day) {
  const std::int64_t marchYear = std::int64_t{year} - (month <= 2);     // >= 1600
  const std::int64_t era = marchYear / 400;                             // >= 4
  const std::int64_t yearOfEra = marchYear - era * 400;                 // [0, 399]
  const std::int64_t marchMonth = month > 2 ? month - 3 : month + 9;    // [0, 11]
  const std::int64_t dayOfYear = (153 * marchMonth + 2) / 5 + day - 1;  // [0, 365]
  const std::int64_t dayOfEra =
      yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;  // [0, 146096]
  return era * kDaysPer400Years + dayOfEra - kDaysFromMarch0To1601;   // >= 0
}

struct CivilDate {
  std::uint32_t Year;
  unsigned Month;  // 1..12
  unsigned Day;    // 1..31
};

// The date of day number `days` (0 or more) since 1601-01-01; exact for every day that a
// ClockTicks holds (up to about 1.07e10). Unsigned from the era on: it spares the sign
// corrections of every division by a constant.
constexpr CivilDate CivilFromDays(std::int64_t days) {
  const std::uint64_t shifted = static_cast<std::uint64_t>(days + kDaysFromMarch0To1601);
  const std::uint64_t era = shifted / kDaysPer400Years;  // >= 4
  const auto dayOfEra =
      static_cast<std::uint32_t>(shifted - era * kDaysPer400Years);  // [0, 146096]
  // Leap days fall every 1460 days of an era except at 36524 and 146096 (year 399's last day).
  const std::uint32_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
  const std::uint32_t dayOfYear =
      dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);             // [0, 365]
  const std::uint32_t marchMonth = (5 * dayOfYear + 2) / 153;                     // [0, 11]
  const std::uint32_t day = dayOfYear - (153 * marchMonth + 2) / 5 + 1;           // [1, 31]
  const std::uint32_t month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;  // [1, 12]
  const std::uint64_t year = era * 400 + yearOfEra + (month <= 2);  // [1601, 29,229,303]
  return {static_cast<std::uint32_t>(year), month, day};
}

// 0 = Sunday; day 0 (1601-01-01) was a Monday.
constexpr unsigned WeekdayFromDays(std::int64_t days) {
  return static_cast<unsigned>((days + 1) % 7);
}

// ---- Folding.

// Years after 30000 fold into 10000..29999; 30000 itself stays.
constexpr void FoldYear(std::uint32_t year, std::uint16_t& foldedYear, std::uint16_t& cycleCount) {
  if (year > kFoldAboveYear) {
    foldedYear =
        static_cast<std::uint16_t>((year - kFoldAboveYear) % kYearCycle + kFoldedFirstYear);
    cycleCount = static_cast<std::uint16_t>((year - kFoldedFirstYear) / kYearCycle);
  } else {
    foldedYear = static_cast<std::uint16_t>(year);
    cycleCount = 0;
  }
}

void FoldTicks(ClockTicks ticks, ClockTicks& folded, std::uint16_t& cycleCount);

// ---- Conversions.

// Exact inverse of TicksToDate. A date that no ClockTicks can hold still gives a defined value:
// each field out of range is first pulled to its nearest valid value (Year to 1601..29,229,303,
// Month to 1..12, Day to 1..the month's length, Hour, Minute, Second and SubSecond to their
// ranges), and a result beyond 2^63-1 gives 2^63-1. DayOfWeek is ignored.
constexpr ClockTicks DateToTicks(const ClockDate& date) {
  std::uint16_t foldedYear = 0;
  std::uint16_t cycleCount = 0;  // at most 1460 here
  FoldYear(std::clamp(date.Year, kFirstClockYear, kLastClockYear), foldedYear, cycleCount);
  const unsigned month = std::clamp<unsigned>(date.Month, 1, 12);
  const unsigned day = std::clamp<unsigned>(date.Day, 1, DaysInMonth(foldedYear, month));
  const ClockTicks timeOfDay = std::clamp<ClockTicks>(date.Hour, 0, 23) * kTicksPerHour +
                               std::clamp<ClockTicks>(date.Minute, 0, 59) * kTicksPerMinute +
                               std::clamp<ClockTicks>(date.Second, 0, 59) * kTicksPerSecond +
                               std::clamp<ClockTicks>(date.SubSecond, 0, kTicksPerSecond - 1);
  // Up to the end of the year 30000: below 9e15, far from overflow.
  const ClockTicks inCycle = DaysFromCivil(foldedYear, month, day) * kTicksPerDay + timeOfDay;
  if (cycleCount > (kLastClockTicks - inCycle) / kCycleLengthTicks) return kLastClockTicks;
  return inCycle + cycleCount * kCycleLengthTicks;
}

void TicksToDate(ClockDate& date, ClockTicks ticks);

void InitCycle();

// The ClockTicks of a FILETIME count given as its two 32-bit halves. Unsigned, so that it is
// defined for every count; for the counts the platform makes (below 2^63) it equals the
// signed division.
constexpr ClockTicks ClockTicksFromFileTime(std::uint32_t low, std::uint32_t high) {
  const std::uint64_t fileTime = (std::uint64_t{high} << 32) | low;
  return static_cast<ClockTicks>(fileTime / kFileTimePerTick);  // below 2^55
}

// Reads the local wall clock (Windows only).
void CurrentTicks(ClockTicks& now);
