#pragma once
// The clock's icon in the notification area: the program's icon with a tip of both clocks. The
// shell reports what is done to the icon as kTrayMessage to the clock window.
#include <windows.h>

constexpr UINT kTrayMessage = WM_APP + 1;
constexpr UINT kTrayIconId = 1;

// Adds the icon (again, after the shell restarted). Without SHELL32 there is none, and the
// clock runs on.
void ShowTrayIcon(HWND window);
// Removes the icon, if there is one, and releases its image.
void RemoveTrayIcon(HWND window);

// What the user asked of the icon, from the lParam of kTrayMessage.
enum class TrayRequest { None, BringForward, Menu };
// A pointer over the icon refreshes its tip first, so the tip shows both clocks as they are
// then without the icon being touched on every tick of the clock.
TrayRequest OnTrayMessage(HWND window, LPARAM lParam);
