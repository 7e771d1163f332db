#include <windows.h>

#include "core/clock_ticks.h"

void CurrentTicks(ClockTicks& now) {
  SYSTEMTIME localTime;
  GetLocalTime(&localTime);
  // A clock reading always converts; the zero start only keeps the value defined regardless.
  FILETIME fileTime{};
  SystemTimeToFileTime(&localTime, &fileTime);
  now = ClockTicksFromFileTime(fileTime.dwLowDateTime, fileTime.dwHighDateTime);
}
