#include "dialogs/about_box.h"

#include "clock/clock_window.h"
#include "core/bounded_text.h"
#include "dialogs/dialog_skeleton.h"
#include "resources/resource_ids.h"

std::uint16_t StampShown = 0;

namespace {
constexpr std::size_t kVersionTextSize = 50;  // 49 characters and the terminating zero
constexpr std::size_t kStampTextSize = 52;
// The version text and the OK button in bold italic type with characters 23 pixels high.
constexpr DialogFontStyle kTitleStyle{.Height = -23, .Weight = FW_BOLD, .Italic = true};

// What one opening of the box holds; the skin goes first, then the font.
struct AboutBox {
  FontObject TitleFont;
  DialogSkin Skin;
  char SavedVersionText[kVersionTextSize] = {};
};

// When this program was built, as the compiler stamps it: «May 30 1998» and «23:48:16».
void FormatBuildStamp(char (&text)[kStampTextSize]) {
  BoundedText(text, sizeof text)
      .Append("Date ")
      .Append(__DATE__)
      .Append("\nTime ")
      .Append(__TIME__);
}

void OnInit(HWND dialog, AboutBox& box) {
  PlaceNearClock(dialog);
  box.TitleFont = MakeDialogFont(dialog, kTitleStyle);
  SetControlsFont(dialog, box.TitleFont, {IDC_ABOUT_VERSION, IDOK});
  GetDlgItemTextA(dialog, IDC_ABOUT_VERSION, box.SavedVersionText,
                  static_cast<int>(kVersionTextSize));
  SetProgramIcon(dialog);
  box.Skin.Load(ModuleInstance);
}

// A click on the version text while the stamp shows brings the version back; a double-click
// with Ctrl held shows the stamp. A Ctrl+double-click on the stamp does both, one per click.
void OnVersionTextCommand(HWND dialog, const AboutBox& box, WORD notification) {
  if (StampShown == 1) {
    SetDlgItemTextA(dialog, IDC_ABOUT_VERSION, box.SavedVersionText);
    StampShown = 0;
  }
  if (notification == STN_DBLCLK && GetKeyState(VK_CONTROL) < 0) {
    char stamp[kStampTextSize];
    FormatBuildStamp(stamp);
    SetDlgItemTextA(dialog, IDC_ABOUT_VERSION, stamp);
    StampShown = 1;
  }
}

INT_PTR OnCommand(HWND dialog, AboutBox& box, WORD control, WORD notification) {
  switch (control) {
    case IDOK:
    case IDCANCEL:
      EndDialog(dialog, IDOK);
      return TRUE;
    case IDC_ABOUT_VERSION:
      OnVersionTextCommand(dialog, box, notification);
      return TRUE;
    default:
      return FALSE;
  }
}

constexpr DialogBehaviour<AboutBox> kAboutBox{
    .OnInit = OnInit,
    .OnCommand = OnCommand,
};
}  // namespace

INT_PTR CALLBACK AboutBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerDialog(kAboutBox, dialog, message, wParam, lParam);
}
