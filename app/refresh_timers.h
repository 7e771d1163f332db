#pragma once
// The two window timers that keep the clock lines running.
#include <windows.h>

constexpr UINT_PTR kThisComputerTimer = 1;
constexpr UINT_PTR kOtherPartyTimer = 2;
constexpr UINT kThisComputerInterval = 900;  // ms; timer 2 starts with the same
constexpr UINT kOtherPartyStartInterval = 900;

// Re-arms timer 2 of window with the interval that suits the current speed and base frame.
void UpdateOtherTimer(HWND window);
