#pragma once
// The clock window: its class, its two modes and its procedure.
#include <windows.h>

#include <cstdint>

constexpr const char* kClockClassName = "Zelvane";
constexpr const char* kClockIconName = "zelv";
constexpr const char* kPopupMenuName = "PopMenu";
constexpr UINT kClockClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;    // 0x000B
constexpr DWORD kTitledStyle = WS_OVERLAPPEDWINDOW;                        // 0x00CF0000
constexpr DWORD kCaptionlessStyle = WS_POPUP | WS_BORDER | WS_THICKFRAME;  // 0x80840000
constexpr DWORD kClockExStyle = WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE;       // 0x00000280
static_assert(kClockClassStyle == 0x000B && kTitledStyle == 0x00CF0000 &&
              kCaptionlessStyle == 0x80840000 && kClockExStyle == 0x00000280);

// State of the clock window, alive for the whole run.
extern HWND MainWindow;
extern HINSTANCE ModuleInstance;
extern std::int32_t ScreenWidth;
extern std::int32_t ScreenHeight;

// Registers the class "Zelvane" with MainWindowProc; the result is not examined, a failure
// shows as a window that cannot be created.
void RegisterClockClass(HINSTANCE instance);

// Creates the clock window, not yet visible, at the stored place and size, titled; then
// ApplyWindowModes gives it the stored mode and stacking.
HWND CreateClockWindow(HINSTANCE instance);
void ApplyWindowModes(HWND window);

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Writes the speed into the caption of window.
void UpdateTitle(HWND window);

// Marks the popup menu for the current modes: "Zelvane" bold as the default item, and "Top
// &Window" and "Non &Title" checked while TopWindow and NonTitle are on.
void MarkPopupMenu(HMENU popup);

// The style of the mode that nonTitle selects.
DWORD ClockWindowStyle(std::uint16_t nonTitle);

// Installs a new solid brush of the stored BackColor as the clock window's class background,
// releasing the one it replaces (never the stock brush of the class).
void ApplyBackColor(HWND window);
