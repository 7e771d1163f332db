#pragma once
// ClockTicks and the calendar: 100-microsecond ticks since 1601-01-01 00:00:00 local time,
// and their broken-down dates, folded by 20000-year cycles so that every tick up to 2^63-1
// has an exact date and weekday.
#include <cstdint>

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
constexpr ClockTicks kTicksPerDay = 86'400 * kTicksPerSecond;

// Zero until InitCycle runs; written once at start-up.
extern ClockTicks CycleStartTicks;
extern ClockTicks CycleEndTicks;

void InitCycle();
void FoldYear(std::uint32_t year, std::uint16_t& foldedYear, std::uint16_t& cycleCount);
void FoldTicks(ClockTicks ticks, ClockTicks& folded, std::uint16_t& cycleCount);
ClockTicks DateToTicks(const ClockDate& date);
void TicksToDate(ClockDate& date, ClockTicks ticks);

// Reads the local wall clock (Windows only).
void CurrentTicks(ClockTicks& now);
