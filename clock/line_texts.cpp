#include "clock/line_texts.h"

#include <algorithm>
#include <cstring>

#include "core/bounded_text.h"
#include "core/number_text.h"

namespace {
// Drops the blanks at both ends in place and gives the new length. A blank is never the second
// byte of a Shift-JIS character, so no character is cut.
std::size_t TrimBlanks(char* text, std::size_t length) {
  std::size_t first = 0;
  while (first < length && text[first] == ' ') ++first;
  std::size_t end = length;
  while (end > first && text[end - 1] == ' ') --end;
  std::memmove(text, text + first, end - first);
  text[end - first] = '\0';
  return end - first;
}

// One text height from top, cut to the client area; a text height that a 16-bit overflow made
// negative fills no rows. The sums stay far inside 32 bits: the layout's rows lie within
// -2^16..2^30 and a text height's size is below 2^15.
LineRows RowsWithin(std::int32_t top, std::int32_t textHeight, std::int32_t clientHeight) {
  const std::int32_t height = std::max<std::int32_t>(clientHeight, 0);
  const std::int32_t cutTop = std::clamp(top, 0, height);
  return LineRows{cutTop, std::clamp(top + textHeight, cutTop, height)};
}

// Where the face draws the line's label, before it is cut to the client area.
std::int32_t LabelTop(const ClockFaceLayout& layout, ClockLine line) {
  return line == ClockLine::ThisComputer ? layout.Label1Bottom - layout.TextHeight
                                         : layout.Label2Top;
}

bool HoldsRow(const LineRows& rows, std::int32_t y) {
  return y >= rows.Top && y < rows.Bottom;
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

LineRows LineTextRows(const ClockFaceLayout& layout, std::int32_t clientHeight, ClockLine line) {
  const std::int32_t top =
      line == ClockLine::ThisComputer ? layout.Line1Bottom - layout.TextHeight : layout.Line2Top;
  return RowsWithin(top, layout.TextHeight, clientHeight);
}

std::optional<ClockLine> LineAtRow(const ClockFaceLayout& layout, std::int32_t clientHeight,
                                   std::int32_t y) {
  for (const ClockLine line : {ClockLine::ThisComputer, ClockLine::OtherParty}) {
    if (HoldsRow(LineTextRows(layout, clientHeight, line), y)) return line;
    if (layout.LabelsAllowed &&
        HoldsRow(RowsWithin(LabelTop(layout, line), layout.TextHeight, clientHeight), y)) {
      return line;
    }
  }
  return std::nullopt;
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
