#pragma once
// The clock window: its class and its procedure, which hands the popup menu's commands to
// app/clock_menu and the modes to app/window_modes.
#include <windows.h>

// Registers the class "Zelvane" with MainWindowProc; the result is not examined, a failure
// shows as a window that cannot be created.
void RegisterClockClass(HINSTANCE instance);

// Creates the clock window, not yet visible, at the stored place and size, titled; then
// ApplyWindowModes gives it the stored mode and stacking.
HWND CreateClockWindow(HINSTANCE instance);

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
