#pragma once
// The clock face as a screen reader sees it: the client area's standard object with two simple
// children, one per clock line, each a clock whose name is the line's label and whose value is
// the line's date and time, taken when asked.
#include <windows.h>

// Child ids of the two lines.
constexpr LONG kThisComputerChild = 1;
constexpr LONG kOtherPartyChild = 2;

// WM_GETOBJECT of the clock window: the clock face for OBJID_CLIENT, the default processing for
// any other object or when the accessibility DLLs cannot be loaded.
LRESULT AnswerClockObject(HWND window, WPARAM wParam, LPARAM lParam);
