#pragma once
// Gives the controls of a dialog that the platform leaves unnamed a name a screen reader can
// speak (dialogs/control_names.h says which and from what): each answers WM_GETOBJECT with the
// platform's standard object and that name.
#include <windows.h>

// For every child of dialog; call it once its controls exist. The names are read when a reader
// asks, so they follow the controls' texts and a tab strip's selection.
void NameControls(HWND dialog);

// Words that a control's name goes on with after its label, ", " between, for two controls that
// share a label (the speed page's two spinners stand under one group box). detail lives as long
// as the program (a literal); the control is named by the rule above from now on.
void AddNameDetail(HWND control, const char* detail);

// Tells a reader that the control's name has changed (a tab strip's, with its selection): a
// reader that follows the control asks for the name again and speaks it.
void TellNameChanged(HWND control);
