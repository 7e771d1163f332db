#pragma once
// Gives the controls of a dialog that the platform leaves unnamed a name a screen reader can
// speak (dialogs/control_names.h says which and from what): each answers WM_GETOBJECT with the
// platform's standard object and that name.
#include <windows.h>

// For every child of dialog; call it once its controls exist. The names are read when a reader
// asks, so they follow the controls' texts.
void NameControls(HWND dialog);
