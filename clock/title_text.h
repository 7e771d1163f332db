#pragma once
// The clock window's caption, which shows the spaceship's speed.
#include <cstddef>
#include <cstdint>

constexpr std::size_t kTitleTextSize = 100;
constexpr const char* kProgramName = "Zelvane";

// Writes "Zelvane - (Speed:P.FFFFFF%)" for speed in units of 10^-8 c (so P.FFFFFF is the
// percentage of c) and returns its length. Any stored speed gives a text, negative ones with
// the signs of the integer quotient and remainder.
std::size_t FormatTitle(char (&text)[kTitleTextSize], std::int32_t speed);
