#pragma once
// The settings dialog: a strip of five icon tabs over one page at a time. Every change on a
// page is live; OK keeps and saves it, Cancel puts back what the dialog found when it opened,
// and the close box keeps the live state without saving it.
#include <windows.h>

constexpr const char* kSettingBoxTemplate = "SettingBox";
constexpr int kPageCount = 5;

// The tab on show, remembered across openings for the rest of the run; 0 at start.
extern int SelectedTab;

// Creates the page of tab index as a modeless child of dialog; none for an index without a
// page.
HWND CreatePage(int index, HWND dialog);

INT_PTR CALLBACK SettingBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
