#include "clock/clock_labels.h"

#include <cstdio>

#include "core/bounded_text.h"
#include "core/date_text.h"

const char* const ThisComputerWords[2] = {
    "this computer",
    "\x82\xB1\x82\xCC\x83\x52\x83\x93\x83\x73\x83\x85\x81\x5B\x83\x5E",  // このコンピュータ
};
const char* const OtherClockWords[2] = {
    "time",
    "\x8E\x9E\x8A\xD4",  // 時間
};

namespace {
constexpr std::size_t kSpaceshipWord = 2;  // entries of ClockWords after the AM and PM words
constexpr std::size_t kEarthWord = 3;

// Any language other than English picks the Japanese texts; a stored value beyond 1 must not
// index past the two tables.
std::size_t LanguageIndex(std::uint32_t language) {
  return language != 0 ? 1 : 0;
}

const char* PartyName(bool onEarth, std::uint32_t language) {
  return ClockWords[LanguageIndex(language)][onEarth ? kEarthWord : kSpaceshipWord];
}

// A clock text without the spaces that align it on the face, cut to a clock text's size.
struct TrimmedText {
  char Text[kClockTextSize] = {};
  explicit TrimmedText(const char* text) {
    std::size_t start = 0;
    while (text[start] == ' ') ++start;
    std::size_t length = 0;
    while (length + 1 < kClockTextSize && text[start + length] != '\0') {
      Text[length] = text[start + length];
      ++length;
    }
    while (length > 0 && Text[length - 1] == ' ') Text[--length] = '\0';
  }
};
}  // namespace

std::size_t FormatThisLabel(char (&text)[kLabelTextSize], std::uint32_t baseFrame,
                            std::uint32_t language) {
  return BoundedText(text, kLabelTextSize)
      .Append(PartyName(baseFrame == 0, language))
      .Append(" - (")
      .Append(ThisComputerWords[LanguageIndex(language)])
      .Append(")  ")
      .Length();
}

std::size_t FormatOtherLabel(char (&text)[kLabelTextSize], std::uint32_t baseFrame,
                             std::uint32_t language, const char* ratePercent) {
  return BoundedText(text, kLabelTextSize)
      .Append(PartyName(baseFrame != 0, language))
      .Append(" - (")
      .Append(OtherClockWords[LanguageIndex(language)])
      .Append(":")
      .Append(ratePercent)
      .Append("%)  ")
      .Length();
}

std::size_t FormatTrayTip(char (&tip)[kTrayTipSize], std::uint32_t baseFrame,
                          std::uint32_t language, ClockLineTexts thisComputer,
                          ClockLineTexts otherParty) {
  return BoundedText(tip, kTrayTipSize)
      .Append(PartyName(baseFrame == 0, language))
      .Append(": ")
      .Append(TrimmedText(thisComputer.Date).Text)
      .Append(" ")
      .Append(TrimmedText(thisComputer.Time).Text)
      .Append("\n")
      .Append(PartyName(baseFrame != 0, language))
      .Append(": ")
      .Append(TrimmedText(otherParty.Date).Text)
      .Append(" ")
      .Append(TrimmedText(otherParty.Time).Text)
      .Length();
}
