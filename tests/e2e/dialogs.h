// The program's dialogs seen from outside: opening them from the clock window, finding their
// pages and controls, reading their texts and switching tabs with real clicks.
#pragma once

#include <windows.h>

#include <array>
#include <string>

namespace e2e {

// Tabs of the settings dialog, in order.
enum class Tab { This = 0, Speed = 1, Start = 2, Color = 3, Font = 4 };
inline constexpr int kTabCount = 5;
// Their labels, in order.
inline constexpr std::array<const wchar_t*, kTabCount> kTabLabels = {L"this", L"speed", L"start",
                                                                     L"color", L"font"};

// The visible dialog window owned by `owner`, or null.
HWND OwnedDialog(HWND owner);
// Posts the menu command that opens a modal dialog and waits until it shows in front; null on
// timeout.
HWND OpenDialog(HWND clock, WORD command);
// Waits until no dialog of the clock window is open and the window takes input again.
bool WaitDialogClosed(HWND clock);

// The settings dialog's page on show (its one child dialog), or null.
HWND CurrentPage(HWND settingBox);
// A control of the page on show, or null.
HWND PageItem(HWND settingBox, int id);
// Which tab the page on show belongs to, by the controls it holds; -1 for none.
int ShownPageTab(HWND settingBox);

// The text of a control or window of another process (WM_GETTEXT, which every control answers).
std::wstring ControlText(HWND control);
// The push button or check box state (BM_GETCHECK).
LRESULT CheckState(HWND control);

// The screen rectangle of a tab of the settings dialog, as its tab control measures it.
RECT TabRect(HWND settingBox, Tab tab);
// Clicks the tab and waits until its page shows.
bool SelectTab(HWND settingBox, Tab tab);
// Opens the settings dialog from the clock window and waits until the page of `tab` shows, ready
// for input; null on timeout.
HWND OpenSettingsPage(HWND clock, Tab tab);

// Clicks the middle of a control, as on a push button.
void ClickControl(HWND control);

// The two arrows of a vertical up-down control or scroll bar: the upper and the lower half of
// its window rectangle, which another process can read.
enum class Arrow { Up, Down };
POINT ArrowPoint(HWND control, Arrow arrow);
void ClickArrow(HWND control, Arrow arrow);

}  // namespace e2e
