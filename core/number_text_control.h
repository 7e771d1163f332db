#pragma once
// Puts the speed and rate texts into the read-only fields of the speed page.
#include <windows.h>

#include <cstdint>

void FormatSpeedPercent(HWND control, std::uint32_t speed);
void FormatSpeedMetric(HWND control, std::uint32_t speed);
void FormatTimeRate(HWND control, std::int32_t speed, std::uint32_t baseFrame);
