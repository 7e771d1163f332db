#pragma once
// The two window timers that keep the clock lines running. Each is armed for the moment its
// line's shown digit next changes (this computer's next whole second; the other clock's next
// minute, second or decimal), so that every line changes on time and each of its values shows.
// An other clock too quick to follow value by value keeps the pace of OtherTimerInterval.
#include <windows.h>

#include "clock/other_timer.h"

constexpr UINT_PTR kThisComputerTimer = 1;
constexpr UINT_PTR kOtherPartyTimer = 2;
// Timer 2 starts at 900 ms, until UpdateOtherTimer gives it the pace of the rate.
constexpr UINT kOtherPartyStartInterval = kOtherTimerFallbackInterval;

// The delay of timer 1 from a fresh clock reading to this computer's next whole second; start-up
// makes the timer with it.
UINT DelayToNextSecond();

// Timer 1's tick: draws line 1 when its second has changed since the timer last drew it, and arms
// the timer for the next second, both from one reading of the clock. A tick that comes before
// the second draws nothing and comes again for the rest.
void OnThisComputerTick(HWND window);

// Timer 2's tick: draws line 2 and arms the timer again, as OnThisComputerTick does, at the other
// clock's next change; at the pace of the last UpdateOtherTimer for a clock too quick to follow.
void OnOtherPartyTick(HWND window);

// Takes the pace of the live speed and base frame (OtherTimerInterval) and re-arms timer 2 of
// window (always MainWindow) for it; start-up and every ending of the settings dialog that keeps
// its values call it.
void UpdateOtherTimer(HWND window);

// After the live speed, base frame or start time changed (a settings page, or its Cancel):
// timer 2 follows the other clock's new moments at once. A clock too quick to follow keeps the
// pace of the last UpdateOtherTimer until the dialog ends.
void FollowOtherClock(HWND window);

// After something moved both clocks (the system's time, a resume from sleep): both timers are
// armed again from a fresh reading.
void ResyncRefreshTimers(HWND window);
