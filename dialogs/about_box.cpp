#include "dialogs/about_box.h"

#include <cstdio>

#include "clock/clock_window.h"
#include "dialogs/dialog_look.h"
#include "resources/resource_ids.h"

std::uint16_t StampShown = 0;

namespace {
constexpr std::size_t kVersionTextSize = 50;  // 49 characters and the terminating zero
constexpr std::size_t kStampTextSize = 52;
// The version text and the OK button in bold italic type with characters 23 pixels high.
constexpr LONG kTitleHeight = -23;

// The state of one opening of the box.
struct AboutBoxState {
  FontObject TitleFont;
  char SavedVersionText[kVersionTextSize] = {};
};
AboutBoxState About;

// When this program was built, as the compiler stamps it: «May 30 1998» and «23:48:16».
void FormatBuildStamp(char (&text)[kStampTextSize]) {
  std::snprintf(text, sizeof text, "Date %s\nTime %s", __DATE__, __TIME__);
}

void OnInitDialog(HWND dialog) {
  PlaceNearClock(dialog);
  About.TitleFont = MakeDialogFont(dialog, kTitleHeight, FW_BOLD, true, false);
  SetControlFont(dialog, IDC_ABOUT_VERSION, About.TitleFont);
  SetControlFont(dialog, IDOK, About.TitleFont);
  GetDlgItemTextA(dialog, IDC_ABOUT_VERSION, About.SavedVersionText,
                  static_cast<int>(kVersionTextSize));
  SetProgramIcon(dialog);
  Skin.Load(ModuleInstance);
}

// A click on the version text while the stamp shows brings the version back; a double-click
// with Ctrl held shows the stamp. A Ctrl+double-click on the stamp does both, one per click.
void OnVersionTextCommand(HWND dialog, WORD notification) {
  if (StampShown == 1) {
    SetDlgItemTextA(dialog, IDC_ABOUT_VERSION, About.SavedVersionText);
    StampShown = 0;
  }
  if (notification == STN_DBLCLK && GetKeyState(VK_CONTROL) < 0) {
    char stamp[kStampTextSize];
    FormatBuildStamp(stamp);
    SetDlgItemTextA(dialog, IDC_ABOUT_VERSION, stamp);
    StampShown = 1;
  }
}

INT_PTR OnCommand(HWND dialog, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDC_ABOUT_VERSION:
      OnVersionTextCommand(dialog, HIWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

void OnDestroy(HWND dialog) {
  Skin.Release();
  About.TitleFont.Reset(nullptr);
  ReleaseTemplatePictures(dialog);
}
}  // namespace

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(dialog);
      return TRUE;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return AnswerControlColour(kWhiteOnSkin, message, wParam, lParam);
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
    case WM_CLOSE:
      EndDialog(dialog, IDOK);
      return TRUE;
    case WM_DESTROY:
      OnDestroy(dialog);
      return FALSE;
    default:
      return FALSE;
  }
}
