// Tab "start".
#include "dialogs/dialog_look.h"
#include "dialogs/setting_pages.h"

INT_PTR CALLBACK TimeAdjProc(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return AnswerControlColour(kWhiteOnSkin, message, wParam, lParam);
    default:
      return FALSE;
  }
}
