#include "clock/refresh_timers.h"

#include "clock/other_timer.h"
#include "core/time_rate.h"
#include "settings/clock_settings.h"

void UpdateOtherTimer(HWND window) {
  const double timeRate = ComputeTimeRate(Settings.Speed, Settings.BASE);
  const UINT interval = OtherTimerInterval(timeRate);
  KillTimer(window, kOtherPartyTimer);
  // A failure leaves line 2 to full repaints; nothing reports it.
  SetTimer(window, kOtherPartyTimer, interval, nullptr);
}
