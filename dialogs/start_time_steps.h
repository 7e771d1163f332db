#pragma once
// The start-time page's rules: the step of each of its seven bars, the bounds that a step keeps
// the start time within, and the one line that shows the start.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/clock_ticks.h"
#include "core/date_text.h"
#include "dialogs/scroll_code.h"

// A mean year of 365.2422 days (365 days 5 h 48 min 46.08 s), and a twelfth of it, rather than
// calendar years and months: a step moves the start's time of day as well.
constexpr ClockTicks kYearStep = 315'569'260'800;
constexpr ClockTicks kMonthStep = kYearStep / 12;
static_assert(kYearStep == 0x497964C900 && kMonthStep == 0x061F7310C0);
static_assert(kMonthStep * 12 == kYearStep, "twelve month steps are one year step");

// The steps of the page's seven bars, in their order on the page: a mean year, a twelfth of
// it, a day, an hour, a minute, a second and one tick of 100 microseconds.
inline constexpr std::array<ClockTicks, 7> kBarSteps = {
    kYearStep, kMonthStep, kTicksPerDay, kTicksPerHour, kTicksPerMinute, kTicksPerSecond, 1};
constexpr int kBarCount = static_cast<int>(kBarSteps.size());

// The step in ticks of bar number `bar` in that order (0 the year's); 0 for any other number.
ClockTicks BarStep(int bar);

// +1 (a later start) for the up codes, -1 (an earlier one) for the down codes, 0 for every
// other code: the thumb, the ends and the end of a scroll move nothing.
int StepDirection(ScrollCode code);

// The start time after a step of delta ticks, where now is the present as the clock window's
// latest repaint read it: where the step lands, if that lies within tick 0 and now (both
// accepted), else the start unchanged. So from a stored start after the present only a down
// step that lands at or before it moves the start, and from one before tick 0 only an up step
// that lands at or after 0; before the first repaint, or with now before tick 0, nothing moves.
// The sum is checked, so no start time and no delta overflows.
ClockTicks SteppedStartTime(ClockTicks start, ClockTicks delta, ClockTicks now);

// "Start Time", a date text and a time text of at most 31 bytes each, and the terminator. The
// longest start texts hold 55 bytes (a date text of 23 and a time text of 22).
constexpr std::size_t kStartTimeTextSize = sizeof "Start Time" + 2 * (kClockTextSize - 1);
static_assert(kStartTimeTextSize == 73);

// «Start Time    1998 5/30 Sat PM 11:48:16.0000    »: the start's date and time with all four
// decimals of the second, in the given TimeFormat and always in English words.
void FormatStartTimeText(char (&text)[kStartTimeTextSize], ClockTicks start,
                         std::uint32_t timeFormat);
