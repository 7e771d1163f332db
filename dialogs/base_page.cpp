// Tab "this": whether this computer is on Earth or on the spaceship, beside the picture of
// the dilation formula and its legend.
#include "clock/clock_window.h"
#include "dialogs/dialog_look.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"

namespace {
constexpr LONG kButtonFontHeight = 18;

struct BasePageState {
  FontObject ButtonFont;  // bold italic: the two buttons and their group box
  FontObject LegendFont;  // bold
};
BasePageState BasePage;

void OnInitDialog(HWND page) {
  // BASE is 0 or 1 as loaded; any other value presses neither button.
  const int pressed = Settings.BASE <= 1 ? IDC_BASE_EARTH + static_cast<int>(Settings.BASE) : 0;
  CheckRadioButton(page, IDC_BASE_EARTH, IDC_BASE_SPACESHIP, pressed);
  BasePage.ButtonFont = MakeDialogFont(page, kButtonFontHeight, FW_BOLD, true, false);
  SetControlFont(page, IDC_BASE_EARTH, BasePage.ButtonFont);
  SetControlFont(page, IDC_BASE_SPACESHIP, BasePage.ButtonFont);
  SetControlFont(page, IDC_BASE_GROUP, BasePage.ButtonFont);
  BasePage.LegendFont = MakeDialogFont(page, 0, FW_BOLD, false, false);
  SetControlFont(page, IDC_BASE_LEGEND, BasePage.LegendFont);
}

// Both clocks are redrawn at once in the new frame. The caption and the other clock's timer
// wait for OK.
INT_PTR OnCommand(WORD control) {
  if (control != IDC_BASE_EARTH && control != IDC_BASE_SPACESHIP) return FALSE;
  Settings.BASE = static_cast<std::uint32_t>(control - IDC_BASE_EARTH);
  InvalidateRect(MainWindow, nullptr, TRUE);
  return TRUE;
}

void OnDestroy(HWND page) {
  BasePage.ButtonFont.Reset(nullptr);
  BasePage.LegendFont.Reset(nullptr);
  ReleaseTemplatePictures(page);  // the picture of the formula
}
}  // namespace

INT_PTR CALLBACK ComDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(page);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(LOWORD(wParam));
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return AnswerControlColour(kWhiteOnSkin, message, wParam, lParam);
    case WM_DESTROY:
      OnDestroy(page);
      return FALSE;
    default:
      return FALSE;
  }
}
