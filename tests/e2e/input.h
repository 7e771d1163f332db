// Real input through the system's queue, as a user gives it: mouse events at screen points and
// key strokes, alone or with modifier keys held.
#pragma once

#include <windows.h>

#include <initializer_list>

namespace e2e {

// One mouse event at a screen point (flags 0: a move alone). It carries the time stamp `time`
// (on GetTickCount's clock) when one is given, else the system stamps it as it arrives.
void SendMouse(DWORD flags, POINT at, DWORD time = 0);
// Moves there, then presses and releases the left (or right) button.
void ClickAt(POINT at);
void RightClickAt(POINT at, DWORD time = 0);
// Moves there, then turns the wheel by delta (120 a notch; positive away from the user).
void WheelAt(POINT at, int delta);
// The middle of a window, in screen coordinates.
POINT CentreOf(HWND window);
POINT ScreenPoint(HWND window, int clientX, int clientY);

// Presses and releases key while the modifiers (VK_CONTROL, VK_MENU, ...) are held.
void SendKey(WORD key, std::initializer_list<WORD> modifiers = {});
// Holds or releases one key.
void HoldKey(WORD key);
void ReleaseKey(WORD key);

// Whether the window's thread runs the system's loop that moves or sizes a window.
bool InMoveLoop(HWND window);

// Leaves the pointer in the screen's bottom-right corner, away from the windows of the tests.
void ParkPointer();

// Brings the pointer from that corner onto `at`, over a window away from the corner, and says
// whether the window's thread has taken the pointer's entry. Wine sets its keys to those the X
// server holds when the pointer enters one of its windows, and a key pressed through SendInput
// is not one of them: pressed before the entry is taken, it may be let go of halfway through a
// gesture; pressed after it, it stays held while the pointer moves within the window.
bool EnterWindowAt(POINT at);

}  // namespace e2e
