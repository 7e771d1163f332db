#pragma once
// The clock window's look on the desktop (clock/desktop_look.h) applied to the window: its
// layered attributes, whether clicks fall through it, and whether its frame is drawn.
#include <windows.h>

// Makes the window layered with the colour key and alpha of the settings, or a plain window
// again when nothing asks for a layer (the default clock is never layered). Call it after any
// change of SeeThrough, ClickThrough, Opacity or a colour.
void ApplyDesktopLook(HWND window);

// While click-through is on, holding Ctrl over the clock takes its clicks back: taken true lets
// the window take input again, false lets it pass on. Nothing changes while click-through is off.
void TakeClicksBack(HWND window, bool taken);

// While see-through without a caption the frame is painted in the colour key, which the layer
// leaves out, so the desktop shows where it was; the window keeps its frame and its client area
// stays where it is. The window's mouse messages say that the pointer has come over the clock:
// the frame is drawn, and a short timer follows the pointer until it leaves the window's
// rectangle (the keyed-out face between the text and the frame lets the pointer through, so
// the window's own messages would lose it on its way to the frame).
void NotePointerOver(HWND window);

// Answers WM_NCPAINT while the frame is not drawn: paints it in the colour key and says true.
// False leaves the frame to the default processing.
bool PaintFrameAway(HWND window);

// Answers WM_NCACTIVATE, whose default processing draws the frame of the new state: while the
// frame is not drawn it is painted away again. Returns what the message returns.
LRESULT AnswerFrameActivation(HWND window, WPARAM wParam, LPARAM lParam);
