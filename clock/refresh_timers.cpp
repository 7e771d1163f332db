#include "clock/refresh_timers.h"

#include <optional>

#include "clock/line_changes.h"
#include "clock/other_timer.h"
#include "clock/paint_clock.h"
#include "core/date_text.h"
#include "core/time_rate.h"
#include "settings/clock_settings.h"

namespace {
// What a timer last drew of its line: the shown unit, by its length and its index.
struct DrawnUnit {
  bool Known = false;
  ClockTicks Length = 0;
  ClockTicks Index = 0;
};

DrawnUnit ThisLineDrawn;
DrawnUnit OtherLineDrawn;
// The pace of timer 2 for a clock too quick to follow, from the last UpdateOtherTimer, and
// whether timer 2 runs at it now (rather than armed for a change).
UINT OtherPace = kOtherPartyStartInterval;
bool OtherTimerPaced = false;

ClockTicks ReadNow() {
  ClockTicks now = 0;
  CurrentTicks(now);
  return now;
}

// Draws the line unless the timer drew this very unit last: a tick that a timer's rounding
// brings just before the change would draw the old text again.
void DrawUnlessShown(HWND window, unsigned line, DrawnUnit& drawn, ClockTicks unit, ClockTicks time,
                     const ClockFaceTimes& times) {
  const ClockTicks index = ShownUnit(time, unit);
  if (drawn.Known && drawn.Length == unit && drawn.Index == index) return;
  PaintClock(window, PaintReason::Timer, line, times);
  drawn = {true, unit, index};
}

void ArmThisComputerTimer(HWND window, ClockTicks now) {
  // A failure leaves line 1 to full repaints; nothing reports it.
  SetTimer(window, kThisComputerTimer, DelayUntil(now, NextWholeSecond(now)), nullptr);
}

// Arms timer 2 from the reading now: for the other clock's next change where its line follows
// each, else at the pace (set again only when the timer ran otherwise, so that a paced timer
// keeps its rhythm).
void ArmOtherTimer(HWND window, ClockTicks now, double timeRate) {
  if (FollowsEachChange(timeRate)) {
    const std::optional<ClockTicks> next = NextOtherChange(now, Settings.StartTime, timeRate);
    if (next.has_value()) {
      SetTimer(window, kOtherPartyTimer, DelayUntil(now, *next), nullptr);
      OtherTimerPaced = false;
      return;
    }
  }
  if (!OtherTimerPaced) SetTimer(window, kOtherPartyTimer, OtherPace, nullptr);
  OtherTimerPaced = true;
}
}  // namespace

UINT DelayToNextSecond() {
  const ClockTicks now = ReadNow();
  return DelayUntil(now, NextWholeSecond(now));
}

void OnThisComputerTick(HWND window) {
  const ClockFaceTimes times = ReadClockFaceTimes();
  DrawUnlessShown(window, kThisComputerLine, ThisLineDrawn, kTicksPerSecond, times.Now, times);
  ArmThisComputerTimer(window, times.Now);
}

void OnOtherPartyTick(HWND window) {
  const ClockFaceTimes times = ReadClockFaceTimes();
  if (FollowsEachChange(times.TimeRate)) {
    DrawUnlessShown(window, kOtherPartyLine, OtherLineDrawn, ShownTimeUnit(times.TimeRate),
                    times.OtherTime, times);
  } else {
    // At the pace every tick draws, as the line may have changed many times since the last.
    PaintClock(window, PaintReason::Timer, kOtherPartyLine, times);
    OtherLineDrawn = {};
  }
  ArmOtherTimer(window, times.Now, times.TimeRate);
}

void UpdateOtherTimer(HWND window) {
  const double timeRate = ComputeTimeRate(Settings.Speed, Settings.BASE);
  OtherPace = OtherTimerInterval(timeRate);
  KillTimer(window, kOtherPartyTimer);
  OtherTimerPaced = false;
  OtherLineDrawn = {};
  ArmOtherTimer(window, ReadNow(), timeRate);
}

void FollowOtherClock(HWND window) {
  OtherLineDrawn = {};
  ArmOtherTimer(window, ReadNow(), ComputeTimeRate(Settings.Speed, Settings.BASE));
}

void ResyncRefreshTimers(HWND window) {
  const ClockTicks now = ReadNow();
  ThisLineDrawn = {};
  ArmThisComputerTimer(window, now);
  OtherLineDrawn = {};
  ArmOtherTimer(window, now, ComputeTimeRate(Settings.Speed, Settings.BASE));
}
