#pragma once
// The five pages of the settings dialog, one child dialog each, in tab order. Each page writes
// its changes straight into the live settings and makes the clock window repaint; the settings
// dialog creates and destroys them.
#include <windows.h>

INT_PTR CALLBACK ComDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SpeedDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK TimeAdjProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColorDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK FontDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
