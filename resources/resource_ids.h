#pragma once
// Ids of every resource of the program, grouped by the menu or dialog they belong to. The
// resource script includes this file, so it holds preprocessor definitions only.

// Popup menu PopMenu of the clock window.
#define IDM_ABOUT 101
#define IDM_EXIT 102
#define IDM_SETTINGS 131
#define IDM_TOPWINDOW 151
#define IDM_NONTITLE 152
