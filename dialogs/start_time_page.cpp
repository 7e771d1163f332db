// Tab "start": the start of the thought experiment, moved by seven small arrow bars from a mean
// year down to one tick, never before tick 0 or past the clock's latest repaint, or set to the
// present with one button.
#include <cstdint>

#include "clock/clock_window.h"
#include "clock/paint_clock.h"
#include "clock/refresh_timers.h"
#include "core/clock_ticks.h"
#include "dialogs/dialog_skeleton.h"
#include "dialogs/setting_pages.h"
#include "dialogs/start_time_steps.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"

namespace {
// A bar's thumb never moves: it rests in the middle of 0..2, so both arrows stay live.
constexpr int kBarLowest = 0;
constexpr int kBarHighest = 2;
constexpr int kBarMiddle = 1;

// The bars' ids follow their order on the page, from the year's to the tick's.
static_assert(IDC_START_TICK - IDC_START_YEAR + 1 == kBarCount);

struct StartTimePage {
  FontObject HeadlineFont;  // bold: the start text, both group boxes and the button
};

// The start text changes only here: at the page's opening, after each step, accepted or not,
// and after "&Computer time". A TimeFormat changed on the font page shows from then on.
void ShowStartTime(HWND control, ClockTicks start) {
  char text[kStartTimeTextSize];
  FormatStartTimeText(text, start, Settings.TimeFormat);
  SetWindowTextA(control, text);
}

// The present is the clock window's latest repaint, read afresh at every step.
void AdjustStartTime(ClockTicks delta) {
  Settings.StartTime = SteppedStartTime(Settings.StartTime, delta, NowSnapshot);
}

void OnInit(HWND page, StartTimePage& state) {
  ShowStartTime(GetDlgItem(page, IDC_START_TEXT), Settings.StartTime);
  for (int bar = 0; bar < kBarCount; ++bar) {
    HWND control = GetDlgItem(page, IDC_START_YEAR + bar);
    SetScrollRange(control, SB_CTL, kBarLowest, kBarHighest, FALSE);
    SetScrollPos(control, SB_CTL, kBarMiddle, FALSE);
  }
  state.HeadlineFont = MakeDialogFont(page, kPageHeadline);
  SetControlsFont(page, state.HeadlineFont,
                  {IDC_START_TEXT, IDC_START_DATE_GROUP, IDC_START_TIME_GROUP, IDC_START_NOW});
}

// Only the arrows step; the thumb, dragged or not, falls back to the middle by itself. Holding
// an arrow repeats the step at the platform's pace.
INT_PTR OnVScroll(HWND page, StartTimePage&, ScrollCode code, WORD, HWND bar) {
  const int direction = StepDirection(code);
  if (direction == 0) return FALSE;
  const ClockTicks step = BarStep(static_cast<int>(GetWindowLongA(bar, GWL_ID)) - IDC_START_YEAR);
  if (step == 0) return FALSE;
  AdjustStartTime(direction * step);
  ShowStartTime(GetDlgItem(page, IDC_START_TEXT), Settings.StartTime);
  InvalidateRect(MainWindow, nullptr, FALSE);
  FollowOtherClock(MainWindow);
  return TRUE;
}

// The present, unbounded: the start may lie ahead of NowSnapshot until the clock next repaints,
// which the erase asks for at once.
INT_PTR OnCommand(HWND page, StartTimePage&, WORD control, WORD) {
  if (control != IDC_START_NOW) return FALSE;
  CurrentTicks(Settings.StartTime);
  ShowStartTime(GetDlgItem(page, IDC_START_TEXT), Settings.StartTime);
  InvalidateRect(MainWindow, nullptr, TRUE);
  FollowOtherClock(MainWindow);
  return TRUE;
}

constexpr DialogBehaviour<StartTimePage> kStartTimePage{
    .OnInit = OnInit,
    .OnCommand = OnCommand,
    .OnVScroll = OnVScroll,
};
}  // namespace

INT_PTR CALLBACK TimeAdjProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerDialog(kStartTimePage, page, message, wParam, lParam);
}
