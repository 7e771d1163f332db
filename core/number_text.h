#pragma once
// The short texts built from the speed and the TimeRate: the speed in percent of c, in m/s and
// km/h with thousands groups, and the rate in percent with as many decimals as its size needs.
// Each builder writes a zero-terminated text of at most size - 1 bytes and returns its length.
#include <cstddef>
#include <cstdint>

constexpr std::size_t kRateTextSize = 20;
// Large enough for every speed text, even of a 32-bit speed far outside the valid range.
constexpr std::size_t kSpeedTextSize = 64;

// x with comma thousands groups: three truncated decimals below 1000, none from 1000 on.
// NaN and negatives show as zero, values from 2^63 on as the largest double below it.
std::size_t FormatGrouped(char* text, std::size_t size, double x);

// 100 x rate with 8, 5 or 2 decimals (halves upward), no percent sign. NaN and negative rates
// show as 0.00000000; rates above 21,474,836.47, whose percentage no longer fits the 32-bit
// integer part, show as 2147483647.00.
std::size_t FormatRatePercent(char (&text)[kRateTextSize], double rate);

// «99.999900%» for speed 99,999,900 (units of 10^-8 c).
std::size_t SpeedPercentText(char* text, std::size_t size, std::uint32_t speed);
// « 299,792,158 m/s (1,079,251,769 km/h)» for speed 99,999,900.
std::size_t SpeedMetricText(char* text, std::size_t size, std::uint32_t speed);
// «Time:70710.70%» for speed 99,999,900 seen from the spaceship (base frame 1).
std::size_t TimeRateText(char* text, std::size_t size, std::int32_t speed, std::uint32_t baseFrame);
