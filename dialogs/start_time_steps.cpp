/*
 * Supplies the direction and size of a bar's step, applies their product to the start time if the
 * result stays in bounds, and writes a start as text. No function here keeps state: the caller
 * multiplies, stores and displays.
 */
#include "dialogs/start_time_steps.h"

#include <limits>
#include <optional>

#include "core/bounded_text.h"
#include "core/date_text.h"

namespace {
// A rate this small keeps all four decimals of the second.
constexpr double kAllDecimalsRate = 0.0001;
constexpr std::uint32_t kEnglish = 0;

constexpr std::optional<ClockTicks> CheckedSum(ClockTicks a, ClockTicks b) {
  constexpr ClockTicks kMin = std::numeric_limits<ClockTicks>::min();
  constexpr ClockTicks kMax = std::numeric_limits<ClockTicks>::max();
  // Tested before adding, as signed overflow is undefined; with b above 0, kMax - b itself cannot
  // overflow, nor can kMin - b otherwise.
  if (b > 0 ? a > kMax - b : a < kMin - b) return std::nullopt;
  return a + b;
}
}  // namespace

ClockTicks BarStep(int bar) {
  return bar >= 0 && bar < kBarCount ? kBarSteps[static_cast<std::size_t>(bar)] : 0;
}

int StepDirection(ScrollCode code) {
  switch (code) {
    case ScrollCode::LineUp:
    case ScrollCode::PageUp:
      return 1;
    case ScrollCode::LineDown:
    case ScrollCode::PageDown:
      return -1;
    default:
      return 0;
  }
}

ClockTicks SteppedStartTime(ClockTicks start, ClockTicks delta, ClockTicks now) {
  // A sum beyond 64 bits lies beyond a bound, on the side the step went.
  const std::optional<ClockTicks> landing = CheckedSum(start, delta);
  // A rejected step is dropped whole, not cut to the bound: start 5 with delta -10 stays 5, not 0.
  if (!landing || *landing < 0 || *landing > now) return start;
  return *landing;
}

void FormatStartTimeText(char (&text)[kStartTimeTextSize], ClockTicks start,
                         std::uint32_t timeFormat) {
  ClockDate date{};
  TicksToDate(date, start);
  char dateText[kClockTextSize];
  char timeText[kClockTextSize];
  std::uint16_t dateLength = 0;
  std::uint16_t timeLength = 0;
  FormatDateTime(date, dateText, dateLength, timeText, timeLength, kAllDecimalsRate, timeFormat,
                 kEnglish);
  BoundedText(text, sizeof text).Append("Start Time").Append(dateText).Append(timeText);
}
