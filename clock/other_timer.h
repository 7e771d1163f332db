#pragma once
// The refresh pace of the other party's clock line.
#include <cstdint>

// Timer 2 starts with this interval, and keeps it for a rate that gives no pace.
constexpr std::uint32_t kOtherTimerFallbackInterval = 900;

// The interval of timer 2 in milliseconds for a TimeRate: 475 ms scaled by the rate, then by
// powers of ten into 200..2000 ms. Defined for every double: a rate that is not finite and
// positive (only a speed outside 0..99,999,999 gives one), or whose scaled value overflows,
// gives kOtherTimerFallbackInterval.
std::uint32_t OtherTimerInterval(double timeRate);
