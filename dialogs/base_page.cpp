// Tab "this": whether this computer is on Earth or on the spaceship, beside the picture of
// the dilation formula and its legend.
#include "clock/clock_window.h"
#include "clock/refresh_timers.h"
#include "dialogs/dialog_skeleton.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"

namespace {
struct BasePage {
  FontObject ButtonFont;  // bold italic: the two buttons and their group box
  FontObject LegendFont;  // bold
};

void OnInit(HWND page, BasePage& state) {
  // BASE is 0 or 1 as loaded; any other value presses neither button.
  const int pressed = Settings.BASE <= 1 ? IDC_BASE_EARTH + static_cast<int>(Settings.BASE) : 0;
  CheckRadioButton(page, IDC_BASE_EARTH, IDC_BASE_SPACESHIP, pressed);
  state.ButtonFont = MakeDialogFont(page, kPageHeadlineItalic);
  SetControlsFont(page, state.ButtonFont, {IDC_BASE_EARTH, IDC_BASE_SPACESHIP, IDC_BASE_GROUP});
  state.LegendFont = MakeDialogFont(page, kBoldVariant);
  SetControlsFont(page, state.LegendFont, {IDC_BASE_LEGEND});
}

// Both clocks are redrawn at once in the new frame, and the other clock's timer follows its new
// rate. The caption waits for the dialog's end.
INT_PTR OnCommand(HWND, BasePage&, WORD control, WORD) {
  if (control != IDC_BASE_EARTH && control != IDC_BASE_SPACESHIP) return FALSE;
  Settings.BASE = static_cast<std::uint32_t>(control - IDC_BASE_EARTH);
  InvalidateRect(MainWindow, nullptr, TRUE);
  FollowOtherClock(MainWindow);
  return TRUE;
}

constexpr DialogBehaviour<BasePage> kBasePage{
    .OnInit = OnInit,
    .OnCommand = OnCommand,
};
}  // namespace

INT_PTR CALLBACK ComDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerDialog(kBasePage, page, message, wParam, lParam);
}
