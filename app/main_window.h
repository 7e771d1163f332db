#pragma once
// The clock window: its class, its two modes and its procedure.
#include <windows.h>

#include <cstdint>

constexpr const char* kPopupMenuName = "PopMenu";

// Registers the class "Zelvane" with MainWindowProc; the result is not examined, a failure
// shows as a window that cannot be created.
void RegisterClockClass(HINSTANCE instance);

// Creates the clock window, not yet visible, at the stored place and size, titled; then
// ApplyWindowModes gives it the stored mode and stacking.
HWND CreateClockWindow(HINSTANCE instance);
void ApplyWindowModes(HWND window);

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Marks the popup menu for the current modes: "Zelvane" bold as the default item, and "Top
// &Window" and "Non &Title" checked while TopWindow and NonTitle are on.
void MarkPopupMenu(HMENU popup);

// The style of the mode that nonTitle selects.
DWORD ClockWindowStyle(std::uint16_t nonTitle);
