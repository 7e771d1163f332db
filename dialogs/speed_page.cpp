// Tab "speed": the spaceship's speed to a millionth of a percent of c, with a coarse and a fine
// spinner, and the speed in m/s and km/h and the other clock's rate beside them.
#include <windows.h>
// The up-down control's messages, which need the platform's types first.
#include <commctrl.h>

#include <cstdint>
#include <iterator>

#include "clock/clock_window.h"
#include "clock/refresh_timers.h"
#include "core/number_text_control.h"
#include "dialogs/dialog_skeleton.h"
#include "dialogs/named_controls.h"
#include "dialogs/setting_pages.h"
#include "dialogs/speed_steps.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"

namespace {
// Both spinners run from -1 to 10000, so that a step past either end of 0..9999 is seen.
constexpr LPARAM kSpinnerRange = MAKELPARAM(kSpinnerHighest, kSpinnerLowest);
static_assert(static_cast<std::uint32_t>(kSpinnerRange) == 0xFFFF2710u);

// Seconds held and the increment from then on. The coarse spinner stops at 100 units (1 % of c)
// a step; the fine one goes on to 1000.
constexpr UDACCEL kSpinnerAcceleration[] = {{3, 1}, {5, 10}, {10, 100}, {15, 1000}};
constexpr WPARAM kFineAccelerationCount = std::size(kSpinnerAcceleration);
constexpr WPARAM kCoarseAccelerationCount = kFineAccelerationCount - 1;

struct SpeedPage {
  FontObject HeadlineFont;  // bold italic: the group box and the rate
};

void SetSpinnerPosition(HWND page, int spinner, std::int32_t position) {
  SendDlgItemMessageA(page, spinner, UDM_SETPOS, 0,
                      MAKELPARAM(static_cast<WORD>(static_cast<std::int16_t>(position)), 0));
}

std::int32_t SpinnerPosition(HWND page, int spinner) {
  const auto result = SendDlgItemMessageA(page, spinner, UDM_GETPOS, 0, 0);
  return SpinnerPositionFromResult(static_cast<std::uint32_t>(result));
}

void SetUpSpinner(HWND page, int spinner, WPARAM accelerationCount, std::int32_t position) {
  SendDlgItemMessageA(page, spinner, UDM_SETRANGE, 0, kSpinnerRange);
  SendDlgItemMessageA(page, spinner, UDM_SETACCEL, accelerationCount,
                      reinterpret_cast<LPARAM>(kSpinnerAcceleration));
  SetSpinnerPosition(page, spinner, position);
}

// The percent field shows the whole speed, selected, so that the Up and Down keys that step
// the fine spinner from it leave no caret standing in the number.
void ShowSpeedPercent(HWND page) {
  FormatSpeedPercent(GetDlgItem(page, IDC_SPEED_PERCENT),
                     static_cast<std::uint32_t>(Settings.Speed));
  SendDlgItemMessageA(page, IDC_SPEED_PERCENT, EM_SETSEL, 0, -1);
}

void ShowSpeedAndRate(HWND page) {
  FormatSpeedMetric(GetDlgItem(page, IDC_SPEED_METRIC), static_cast<std::uint32_t>(Settings.Speed));
  FormatTimeRate(GetDlgItem(page, IDC_SPEED_RATE), Settings.Speed, Settings.BASE);
}

// A stored speed outside the range is left as it is, and its texts are what the builders make
// of it; the spinners stand at the nearer end of the range, where the first step starts.
void OnInit(HWND page, SpeedPage& state) {
  const SpeedParts parts = SplitSpeed(Settings.Speed);
  SendDlgItemMessageA(page, IDC_SPEED_FINE, UDM_SETBUDDY,
                      reinterpret_cast<WPARAM>(GetDlgItem(page, IDC_SPEED_PERCENT)), 0);
  SetUpSpinner(page, IDC_SPEED_FINE, kFineAccelerationCount, parts.Fine);
  SetUpSpinner(page, IDC_SPEED_COARSE, kCoarseAccelerationCount, parts.Coarse);
  FormatSpeedPercent(GetDlgItem(page, IDC_SPEED_PERCENT),
                     static_cast<std::uint32_t>(Settings.Speed));
  ShowSpeedAndRate(page);
  state.HeadlineFont = MakeDialogFont(page, kPageHeadlineItalic);
  SetControlsFont(page, state.HeadlineFont, {IDC_SPEED_GROUP, IDC_SPEED_RATE});
  // Both spinners stand under the one group box: a reader tells them apart by their steps.
  AddNameDetail(GetDlgItem(page, IDC_SPEED_COARSE), "coarse steps of 0.01%");
  AddNameDetail(GetDlgItem(page, IDC_SPEED_FINE), "fine steps of 0.000001%");
}

// Both spinners are set from the result, so that a carry or a borrow shows on the other one.
void ApplySpeed(HWND page, const SpeedParts& parts) {
  Settings.Speed = parts.Speed;
  SetSpinnerPosition(page, IDC_SPEED_FINE, parts.Fine);
  SetSpinnerPosition(page, IDC_SPEED_COARSE, parts.Coarse);
  ShowSpeedPercent(page);
}

// Every WM_VSCROLL of a spinner re-reads its position, whatever the scroll code says: a step and
// the end of a press alike. The caption waits for the dialog's end; the other clock's timer
// follows the new rate at once.
INT_PTR OnVScroll(HWND page, SpeedPage&, ScrollCode, WORD, HWND sender) {
  if (sender != nullptr && sender == GetDlgItem(page, IDC_SPEED_FINE)) {
    ApplySpeed(page, StepFine(Settings.Speed, SpinnerPosition(page, IDC_SPEED_FINE)));
  } else if (sender != nullptr && sender == GetDlgItem(page, IDC_SPEED_COARSE)) {
    ApplySpeed(page, StepCoarse(Settings.Speed, SpinnerPosition(page, IDC_SPEED_COARSE)));
  }
  ShowSpeedAndRate(page);
  InvalidateRect(MainWindow, nullptr, FALSE);
  FollowOtherClock(MainWindow);
  return FALSE;
}

constexpr DialogBehaviour<SpeedPage> kSpeedPage{
    .OnInit = OnInit,
    .OnVScroll = OnVScroll,
};
}  // namespace

INT_PTR CALLBACK SpeedDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerDialog(kSpeedPage, page, message, wParam, lParam);
}
