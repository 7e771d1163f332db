/*
 * Gives AnswerDialog its shared answers and keeps its state pointer in the dialog window, where
 * null means no state.
 */
#include "dialogs/dialog_skeleton.h"

bool AnswerCommonMessage(const DialogColourRule& colours, HWND dialog, UINT message, WPARAM wParam,
                         LPARAM lParam, INT_PTR& result) {
  switch (message) {
    // The dialog manager takes the answer to a colour message straight from the procedure's return
    // value, not from DWLP_MSGRESULT.
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      result = AnswerControlColour(colours, message, wParam, lParam);
      return true;
    case WM_CLOSE:
      EndDialog(dialog, IDOK);
      result = TRUE;
      return true;
    default:
      return false;
  }
}

void* OpeningStateOf(HWND dialog) {
  return reinterpret_cast<void*>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void KeepOpeningState(HWND dialog, void* state) {
  SetWindowLongPtrA(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(state));
}
