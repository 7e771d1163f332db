#pragma once
// The two window timers that keep the clock lines running.
#include <windows.h>

#include "clock/other_timer.h"

constexpr UINT_PTR kThisComputerTimer = 1;
constexpr UINT_PTR kOtherPartyTimer = 2;
constexpr UINT kThisComputerInterval = 900;  // ms
// Timer 2 starts at 900 ms too, until UpdateOtherTimer gives it the pace of the rate.
constexpr UINT kOtherPartyStartInterval = kOtherTimerFallbackInterval;

// Re-arms timer 2 of window with the interval that suits the current speed and base frame.
void UpdateOtherTimer(HWND window);
