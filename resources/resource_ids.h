#pragma once
// Ids of every resource of the program, grouped by the menu or dialog they belong to. The
// resource script includes this file, so it holds preprocessor definitions only.

// Popup menu PopMenu of the clock window.
#define IDM_ABOUT 101
#define IDM_EXIT 102
#define IDM_SETTINGS 131
#define IDM_TOPWINDOW 151
#define IDM_NONTITLE 152
#define IDM_SEETHROUGH 153
#define IDM_OUTLINE 157
#define IDM_CLICKTHROUGH 154
#define IDM_TRAYICON 155
#define IDM_STARTWITHWINDOWS 156
// The submenu Opacity: 100 % down to 40 % in steps of ten, one id after the other.
#define IDM_OPACITY_100 160
#define IDM_OPACITY_40 166

// About box AboutBox (and IDOK).
#define IDC_ABOUT_VERSION 201

// Settings dialog SettingBox (and IDOK, IDCANCEL).
#define IDC_SETTING_TABS 601

// Base page ComDlg.
#define IDC_BASE_LEGEND 202
#define IDC_BASE_GROUP 520
#define IDC_BASE_EARTH 522
#define IDC_BASE_SPACESHIP 523

// Speed page SpeedDlg.
#define IDC_SPEED_GROUP 510
#define IDC_SPEED_PERCENT 511
#define IDC_SPEED_FINE 512
#define IDC_SPEED_RATE 513
#define IDC_SPEED_METRIC 514
#define IDC_SPEED_COARSE 515

// Start-time page TimeAdj: the seven step bars, from a year down to one tick, in order.
#define IDC_START_YEAR 71
#define IDC_START_MONTH 72
#define IDC_START_DAY 73
#define IDC_START_HOUR 74
#define IDC_START_MINUTE 75
#define IDC_START_SECOND 76
#define IDC_START_TICK 77
#define IDC_START_NOW 301
#define IDC_START_DATE_GROUP 311
#define IDC_START_TIME_GROUP 312
#define IDC_START_TEXT 351

// Colour page ColorDlg: each bar's caption is its id - 3 and its value label its id + 3.
#define IDC_COLOUR_TARGETS 40
#define IDC_COLOUR_SELECT 45
#define IDC_COLOUR_RED_CAPTION 51
#define IDC_COLOUR_GREEN_CAPTION 52
#define IDC_COLOUR_BLUE_CAPTION 53
#define IDC_COLOUR_RED 54
#define IDC_COLOUR_GREEN 55
#define IDC_COLOUR_BLUE 56
#define IDC_COLOUR_RED_VALUE 57
#define IDC_COLOUR_GREEN_VALUE 58
#define IDC_COLOUR_BLUE_VALUE 59
#define IDC_COLOUR_PICK 503

// Font and format page FontDlg.
#define IDC_FONT_LABEL 20
#define IDC_FONT_FACES 21
#define IDC_FONT_UNDERLINE 23
#define IDC_FONT_ITALIC 24
#define IDC_FONT_BOLD 25
#define IDC_FONT_SIZE 28
#define IDC_FONT_SIZE_LABEL 29
#define IDC_FORMAT_12HOUR 801
#define IDC_FORMAT_WEEKDAY 802
#define IDC_FORMAT_ZEROS 803
#define IDC_FORMAT_JAPANESE 851
