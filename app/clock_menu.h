#pragma once
// The clock's popup menu, the same from the window and from the icon: its marks, where it opens
// and what its commands do.
#include <windows.h>

#include <cstdint>

constexpr const char* kPopupMenuName = "PopMenu";

// Marks the popup menu for the current settings: "Zelvane" bold as the default item, a check
// on each mode and desktop item that is on, and the radio mark on the stored opacity.
void MarkPopupMenu(HMENU popup);

// Opens the menu with its top-left corner at a client point of the clock window; a chosen
// command comes back as WM_COMMAND.
void ShowPopupMenu(HWND window, POINT at);

// Opens the menu at the pointer, as the icon in the notification area asks.
void ShowTrayMenu(HWND window);

// Carries out a command of the menu (WM_COMMAND and WM_SYSCOMMAND alike); others are ignored.
void OnMenuCommand(HWND window, WORD command);

// The whole clock at `percent` opacity, from the menu and from Ctrl and the wheel.
void SetOpacity(HWND window, std::uint32_t percent);
