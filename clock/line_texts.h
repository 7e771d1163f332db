#pragma once
// What a screen reader is told of each clock line: its label as a name and its date and time
// as a value, built by the same functions that draw them, so the two can never disagree, and
// the rows of the client area that the line and its label fill. The blanks that pad the drawn
// texts (they cover a longer text drawn before) are left off. Japanese texts stay Shift-JIS
// bytes; lengths count bytes.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "clock/clock_labels.h"
#include "clock/clock_layout.h"
#include "core/clock_ticks.h"
#include "core/date_text.h"

// Numbered as the lines' child ids for a screen reader.
enum class ClockLine { ThisComputer = 1, OtherParty = 2 };

// A date text and a time text, joined.
constexpr std::size_t kLineValueSize = 2 * kClockTextSize;

// «Spaceship - (this computer)» or «Earth - (time:70710.70%)», as the face labels the line,
// whether or not the window is tall enough to show the label. Returns the length.
std::size_t LineName(char (&text)[kLabelTextSize], ClockLine line, std::uint32_t baseFrame,
                     std::uint32_t language, double timeRate);

// «2024 2/29 Thu PM 1:45:30»: the line's date text followed by its time text, as they meet at
// the face's split point. rate is the one the face formats the line with. Returns the length.
std::size_t LineValue(char (&text)[kLineValueSize], ClockDate date, double rate,
                      std::uint32_t timeFormat, std::uint32_t language);

// Rows of the client area, from Top down to Bottom, Bottom excluded; empty when they are equal.
struct LineRows {
  std::int32_t Top;
  std::int32_t Bottom;
};

// The rows that a line's date and time fill, one text height: line 1 up to the middle, line 2
// from where the layout puts it (below its label when the face draws the labels), cut to the
// clientHeight rows of the client area, where a large font on a low window would overrun it.
LineRows LineTextRows(const ClockFaceLayout& layout, std::int32_t clientHeight, ClockLine line);

// The line whose text or label fills row y of the client area (the labels only where the face
// draws them: each above or below its line, one text height); none for a row of neither, or
// outside the clientHeight rows.
std::optional<ClockLine> LineAtRow(const ClockFaceLayout& layout, std::int32_t clientHeight,
                                   std::int32_t y);

// The tip of the notification-area icon: both clocks, each named by its party and told by its
// line's value, «Spaceship: 2024 2/29 Thu PM 1:45:30\nEarth: …», cut to the tip's 127
// characters. Returns the length.
constexpr std::size_t kTrayTipSize = 128;
std::size_t FormatTrayTip(char (&tip)[kTrayTipSize], std::uint32_t baseFrame,
                          std::uint32_t language, const char* thisValue, const char* otherValue);
