#pragma once
// The clock window's state and the helpers that act on it, shared by the window procedure and
// the dialogs it opens. Both sit above this file, so neither calls into the other.
#include <windows.h>

#include <cstdint>

#include "clock/placement.h"

constexpr const char* kClockClassName = "Zelvane";
constexpr const char* kClockIconName = "zelv";
constexpr UINT kClockClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;    // 0x000B
constexpr DWORD kTitledStyle = WS_OVERLAPPEDWINDOW;                        // 0x00CF0000
constexpr DWORD kCaptionlessStyle = WS_POPUP | WS_BORDER | WS_THICKFRAME;  // 0x80840000
constexpr DWORD kClockExStyle = WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE;       // 0x00000280
static_assert(kClockClassStyle == 0x000B && kTitledStyle == 0x00CF0000 &&
              kCaptionlessStyle == 0x80840000 && kClockExStyle == 0x00000280);

// State of the clock window, alive for the whole run.
extern HWND MainWindow;
extern HINSTANCE ModuleInstance;
// The primary screen's size, kept current on display changes. The placement rules ask for the
// monitor of the clock window instead; this is the screen they fall back on.
extern std::int32_t ScreenWidth;
extern std::int32_t ScreenHeight;

// The monitor that the platform finds nearest to the clock window's rectangle as the settings
// hold it (the one that holds most of it, or the closest when none does), or the primary screen
// if the platform cannot say.
MonitorArea MonitorOfClock();
// The same for any place and size of the window.
MonitorArea MonitorOfPlace(std::int32_t left, std::int32_t top, std::int32_t width,
                           std::int32_t height);

// Writes the speed into the caption of window.
void UpdateTitle(HWND window);

// Installs a new solid brush of the stored BackColor (while see-through, of the colour key) as the
// clock window's class background, releasing the one it replaces (never the stock brush of the
// class), and gives the window the layered look of the settings.
void ApplyBackColor(HWND window);
