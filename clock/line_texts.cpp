/*
 * Builds accessible names, values and the tray tip in the caller's buffers. Names and values are
 * formatted in full first, then stripped of their outer blanks in place. The tip joins values its
 * caller has already built and trims nothing itself.
 */
#include "clock/line_texts.h"

#include <cstring>

#include "core/bounded_text.h"
#include "core/number_text.h"

namespace {
// Drops the blanks at both ends in place and gives the new length. A blank is never the second
// byte of a Shift-JIS character, so no character is cut.
std::size_t TrimBlanks(char* text, std::size_t length) {
  std::size_t first = 0;
  while (first < length && text[first] == ' ') ++first;
  // The end stops at first, so a text of blanks alone gives length 0. "  PM 1 " has first 2 and
  // end 6, leaving the 4 bytes "PM 1".
  std::size_t end = length;
  while (end > first && text[end - 1] == ' ') --end;
  // Source and target may overlap, which memcpy does not allow.
  std::memmove(text, text + first, end - first);
  text[end - first] = '\0';
  return end - first;
}
}  // namespace

std::size_t LineName(char (&text)[kLabelTextSize], ClockLine line, std::uint32_t baseFrame,
                     std::uint32_t language, double timeRate) {
  std::size_t length = 0;
  if (line == ClockLine::ThisComputer) {
    length = FormatThisLabel(text, baseFrame, language);
  } else {
    char percent[kRateTextSize];
    FormatRatePercent(percent, timeRate);
    length = FormatOtherLabel(text, baseFrame, language, percent);
  }
  return TrimBlanks(text, length);
}

std::size_t LineValue(char (&text)[kLineValueSize], ClockDate date, double rate,
                      std::uint32_t timeFormat, std::uint32_t language) {
  char dateText[kClockTextSize];
  char timeText[kClockTextSize];
  std::uint16_t dateLength = 0;
  std::uint16_t timeLength = 0;
  FormatDateTime(date, dateText, dateLength, timeText, timeLength, rate, timeFormat, language);
  // Append stops at the terminating zero, so the two reported lengths are not needed. Blanks where
  // date and time meet survive the trim.
  const std::size_t length =
      BoundedText(text, kLineValueSize).Append(dateText).Append(timeText).Length();
  return TrimBlanks(text, length);
}

std::size_t FormatTrayTip(char (&tip)[kTrayTipSize], std::uint32_t baseFrame,
                          std::uint32_t language, const char* thisValue, const char* otherValue) {
  // Opposite tests of baseFrame give the two lines different party flags.
  return BoundedText(tip, kTrayTipSize)
      .Append(PartyName(baseFrame == 0, language))
      .Append(": ")
      .Append(thisValue)
      .Append("\n")
      .Append(PartyName(baseFrame != 0, language))
      .Append(": ")
      .Append(otherValue)
      .Length();
}
