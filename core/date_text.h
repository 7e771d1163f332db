#pragma once
// The date and time texts of one clock, in English or in Japanese (Shift-JIS bytes).
#include <cstddef>
#include <cstdint>

#include "core/clock_ticks.h"

// Every text of FormatDateTime fits, terminator included, whatever the ClockDate holds.
constexpr std::size_t kClockTextSize = 32;

constexpr std::uint32_t kTwelveHourClock = 1;  // TimeFormat bit: 12-hour clock with AM/PM word
constexpr std::uint32_t kShowWeekday = 2;      // TimeFormat bit: weekday name after the date
constexpr std::uint32_t kLeadingZeros = 4;     // TimeFormat bit: zero-padded month, day, hour

// [language: 0 English, 1 Japanese][DayOfWeek, 0 = Sunday]
extern const char* const WeekdayNames[2][7];
// [language][0 AM, 1 PM, 2 "Spaceship", 3 "Earth"]
extern const char* const ClockWords[2][4];

// Date text «    2024 2/29 Thu » and time text «PM 1:45:30    » with their byte lengths. The
// rate decides how much of the fraction of a second stays: a clock that runs slowly against this
// computer's shows more decimals, a fast one fewer; 0 keeps whole seconds. Any language other
// than 0 is Japanese.
void FormatDateTime(ClockDate date, char (&dateText)[kClockTextSize], std::uint16_t& dateLength,
                    char (&timeText)[kClockTextSize], std::uint16_t& timeLength, double rate,
                    std::uint32_t timeFormat, std::uint32_t language);

// The last unit that the time text of a clock of this rate shows, in ticks: a minute when it
// ends in the minutes, a second, or a tenth down to a ten-thousandth of a second. The text
// changes exactly when the clock's time passes into the next whole unit.
ClockTicks ShownTimeUnit(double rate);
