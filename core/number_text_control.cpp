/*
 * Each function builds its text in a local buffer with the matching builder of core/number_text,
 * then hands it to the control as bytes through SetWindowTextA.
 */
#include "core/number_text_control.h"

#include "core/number_text.h"

void FormatSpeedPercent(HWND control, std::uint32_t speed) {
  char text[kSpeedTextSize];
  SpeedPercentText(text, sizeof text, speed);
  SetWindowTextA(control, text);
}

void FormatSpeedMetric(HWND control, std::uint32_t speed) {
  char text[kSpeedTextSize];
  SpeedMetricText(text, sizeof text, speed);
  SetWindowTextA(control, text);
}

void FormatTimeRate(HWND control, std::int32_t speed, std::uint32_t baseFrame) {
  char text[kSpeedTextSize];
  TimeRateText(text, sizeof text, speed, baseFrame);
  SetWindowTextA(control, text);
}
