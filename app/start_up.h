#pragma once
// The program's start-up, in WinMain's order. The tests that run a clock window in their own
// process open it through the same steps.
#include <windows.h>

// Whether another copy of the program runs: its window comes to the front, with its open dialog
// if it has one, and this copy is to end. A copy that is still starting up is waited for until
// its window shows, and one that is ending until it is gone; false when this copy is to run.
bool SurfaceRunningCopy();

// Opens the clock window as the program does: registers its class, loads the settings, resets
// the clock font, prepares the time model, pulls the stored place back onto its monitor and
// creates the window in its stored mode and stacking, as MainWindow. The window is not shown
// and has no timers yet. Null when it cannot be made.
HWND OpenClockWindow(HINSTANCE instance);

// Starts the window's two refresh timers and gives the second the pace of the rate. A timer
// that cannot be made is reported in a message box, and the result is false.
bool StartRefreshTimers(HWND window);

// The icon in the notification area, unless the settings turn it off. It comes before the window
// shows, so the first paint is the one that stays on the screen.
void ShowStartUpIcon(HWND window);
