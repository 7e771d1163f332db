#pragma once
// The font page's list of faces: every TrueType family that the clock can be drawn in, each
// name once, sorted by the combo box.
#include <windows.h>

// Fills the page's combo box with the faces and selects FontName's entry, or entry 0 when the
// name is not listed. Selecting does not change FontName.
void FillFontList(HWND page);

// The callback of the font enumeration: adds a family that ListsFace accepts and the combo box
// (lParam) does not hold yet in any letter case. Always 1, so the enumeration runs to its end.
int CALLBACK EnumFontProc(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD fontType,
                          LPARAM combo);
