#pragma once
// The About box: the program's name and version on the skin, and the build stamp behind a
// Ctrl+double-click on the version text.
#include <windows.h>

#include <cstdint>

constexpr const char* kAboutBoxTemplate = "AboutBox";

// 1 while the version text shows the build stamp. It outlives the box: closed with the stamp
// showing, the box opens again with the version text and the flag still 1, so that the first
// click on the text sets the same version text again and clears it.
extern std::uint16_t StampShown;

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
