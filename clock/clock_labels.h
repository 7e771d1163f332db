#pragma once
// The two labels of the clock face: which party each line shows and, for the other party, how
// fast its clock runs. Japanese texts are Shift-JIS bytes; lengths count bytes.
#include <cstddef>
#include <cstdint>

constexpr std::size_t kLabelTextSize = 64;

// "this computer" and "time", by language (0 English, 1 Japanese).
extern const char* const ThisComputerWords[2];
extern const char* const OtherClockWords[2];

// "%s - (%s)  ": this computer's party ("Earth" for baseFrame 0, else "Spaceship") and the word
// for this computer. Returns the length.
std::size_t FormatThisLabel(char (&text)[kLabelTextSize], std::uint32_t baseFrame,
                            std::uint32_t language);

// "%s - (%s:%s%%)  ": the other party ("Spaceship" for baseFrame 0, else "Earth"), the word for
// the other clock and the rate as a percentage text. Returns the length.
std::size_t FormatOtherLabel(char (&text)[kLabelTextSize], std::uint32_t baseFrame,
                             std::uint32_t language, const char* ratePercent);

// "Earth" or "Spaceship" in the language: the party on Earth when onEarth, else the one on the
// spaceship.
const char* PartyName(bool onEarth, std::uint32_t language);
