#include "core/date_text.h"

#include <algorithm>
#include <cstring>

#include "core/bounded_text.h"

// Shift-JIS (code page 932) bytes of the Japanese words.
const char* const WeekdayNames[2][7] = {
    {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
    {"\x93\xFA", "\x8C\x8E", "\x89\xCE", "\x90\x85", "\x96\xD8", "\x8B\xE0", "\x93\x79"},
};

const char* const ClockWords[2][4] = {
    {"AM", "PM", "Spaceship", "Earth"},
    {"\x8C\xDF\x91\x4F", "\x8C\xDF\x8C\xE3", "\x89\x46\x92\x88\x91\x44", "\x92\x6E\x8B\x85"},
};

namespace {

constexpr char kTimeTail[] = "    ";
constexpr std::size_t kTimeTailLength = sizeof kTimeTail - 1;
constexpr int kLargestSubSecond = 9999;

// How much of the time text's tail (":SS.ffff") a clock of this rate leaves out, and the last
// unit that what stays shows: a fast clock changes its decimals too quickly to read, a slow one
// needs them to show any motion.
struct TimeTrim {
  std::size_t Bytes;
  ClockTicks Unit;
};

constexpr TimeTrim kMinutes{8, kTicksPerMinute};
constexpr TimeTrim kWholeSeconds{5, kTicksPerSecond};
constexpr TimeTrim kTenths{3, 1000};
constexpr TimeTrim kHundredths{2, 100};
constexpr TimeTrim kThousandths{1, 10};
constexpr TimeTrim kAllDecimals{0, 1};

TimeTrim TrimOf(double rate) {
  if (rate > 10.0) return kMinutes;
  if ((rate >= 1.0 && rate <= 10.0) || rate == 0.0 || rate != rate) return kWholeSeconds;
  if (rate >= 0.1 && rate < 1.0) return kTenths;
  if (rate >= 0.01 && rate < 0.1) return kHundredths;
  if (rate >= 0.001 && rate < 0.01) return kThousandths;
  return kAllDecimals;
}

}  // namespace

void FormatDateTime(ClockDate date, char (&dateText)[kClockTextSize], std::uint16_t& dateLength,
                    char (&timeText)[kClockTextSize], std::uint16_t& timeLength, double rate,
                    std::uint32_t timeFormat, std::uint32_t language) {
  const std::size_t words = language != 0 ? 1 : 0;
  const bool twelveHour = (timeFormat & kTwelveHourClock) != 0;
  const bool weekday = (timeFormat & kShowWeekday) != 0;
  const bool leadingZeros = (timeFormat & kLeadingZeros) != 0;

  const char* const weekdayText = weekday ? WeekdayNames[words][date.DayOfWeek % 7] : "";
  // The word comes from the 24-hour value, before the hour is folded to 1..12.
  const char* const amPmText = twelveHour ? ClockWords[words][(date.Hour / 12) % 2] : "";
  const char* const dateSeparator = weekday ? " " : "";
  const char* const timeSeparator = twelveHour ? " " : "";
  int hour = date.Hour;
  if (twelveHour) {
    hour %= 12;
    if (hour == 0) hour = 12;
  }
  // Only the fixed four digits of SubSecond make the trimming below cut decimals and fields;
  // a value outside a second (never made from ticks) is held to the nearest one inside.
  const int subSecond = std::clamp(date.SubSecond, 0, kLargestSubSecond);

  // Years print unsigned: a 32-bit year of up to ten digits still fits, as do 16-bit fields of
  // five digits each (at most 31 bytes).
  const FieldWidth padded = leadingZeros ? FieldWidth(2) : FieldWidth(1);
  BoundedText dateLine(dateText, kClockTextSize);
  dateLine.Append("    ")
      .AppendUnsigned(static_cast<std::uint32_t>(date.Year))
      .Append(" ")
      .AppendNumber(date.Month, padded)
      .Append("/")
      .AppendNumber(date.Day, padded)
      .Append(dateSeparator)
      .Append(weekdayText)
      .Append(" ");
  dateLength = static_cast<std::uint16_t>(dateLine.Length());

  // At most 24 bytes: with the AM/PM word (up to 4 bytes and a space) the hour is 1..12;
  // without it hour, minute and second have up to 5 digits each (22 bytes).
  BoundedText timeLine(timeText, kClockTextSize);
  timeLine.Append(amPmText)
      .Append(timeSeparator)
      .AppendNumber(hour, padded)
      .Append(":")
      .AppendNumber(date.Minute, 2)
      .Append(":")
      .AppendNumber(date.Second, 2)
      .Append(".")
      .AppendNumber(subSecond, 4);
  const std::size_t written = timeLine.Length();
  std::size_t kept = written - std::min(TrimOf(rate).Bytes, written);
  // Never reached by the widths above; it keeps the tail inside the buffer whatever they are.
  kept = std::min(kept, kClockTextSize - 1 - kTimeTailLength);
  std::memcpy(timeText + kept, kTimeTail, sizeof kTimeTail);
  timeLength = static_cast<std::uint16_t>(kept + kTimeTailLength);
}

ClockTicks ShownTimeUnit(double rate) {
  return TrimOf(rate).Unit;
}
