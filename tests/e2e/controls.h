// The standard controls of another process, seen from outside: where to click a scroll bar's
// arrows, page areas and thumb, where a list's entries are, and what they read.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

// The parts of a vertical scroll bar of another process, in screen coordinates. Its range
// cannot be read across processes, so the caller gives it; the position is read (SBM_GETPOS).
// The arrows are as tall as the platform's scroll arrows, or share the bar between them when
// it is too short for those, and then there is no thumb.
struct VerticalBarParts {
  RECT upArrow{};
  RECT downArrow{};
  RECT thumb{};     // empty when the bar has none
  RECT pageUp{};    // between the up arrow and the thumb; empty when they touch
  RECT pageDown{};  // between the thumb and the down arrow
};
VerticalBarParts BarParts(HWND bar, int minimum, int maximum);

int ScrollPosition(HWND bar);  // SBM_GETPOS
POINT Middle(const RECT& rect);

// Clicks a part of the bar and waits until the bar's position is `expected`.
bool ClickBarPart(HWND bar, const RECT& part, int expected);

// The text of entry `index` of a list box or of a combo box's list, sent in the W form with a
// wide buffer, as another process's list answers; empty for no such entry.
std::wstring ListEntryText(HWND list, int index);
std::wstring ComboEntryText(HWND combo, int index);
// The middle of entry `index` of a list box, in screen coordinates (the entry must be in view).
POINT ListEntryPoint(HWND list, int index);

// The visible drop-down list of a combo box, or null.
HWND DroppedList();

// The window that holds the mouse capture in the thread of `window`, or null.
HWND CaptureOf(HWND window);

}  // namespace e2e
