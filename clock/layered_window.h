#pragma once
// The clock window's look on the desktop (clock/desktop_look.h) applied to the window: its
// layered attributes, and whether clicks fall through it.
#include <windows.h>

// Makes the window layered with the colour key and alpha of the settings, or a plain window
// again when nothing asks for a layer (the default clock is never layered). Call it after any
// change of SeeThrough, ClickThrough, Opacity or a colour.
void ApplyDesktopLook(HWND window);

// While click-through is on, holding Ctrl over the clock takes its clicks back: taken true lets
// the window take input again, false lets it pass on. Nothing changes while click-through is off.
void TakeClicksBack(HWND window, bool taken);
