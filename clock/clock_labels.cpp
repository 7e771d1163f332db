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
}  // namespace

const char* PartyName(bool onEarth, std::uint32_t language) {
  return ClockWords[LanguageIndex(language)][onEarth ? kEarthWord : kSpaceshipWord];
}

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
