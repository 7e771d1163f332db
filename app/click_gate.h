#pragma once
// Ctrl over a click-through clock takes its clicks back, so the user is never locked out of a
// clock that lets every click fall through. While click-through is on, a low-level keyboard
// hook follows Ctrl (the injected and the real keys alike; the platform's asynchronous key
// state does not show injected keys everywhere), and while Ctrl is held a short timer follows
// the pointer. The clock that takes its clicks has neither.
#include <windows.h>

// The timer that follows the pointer while Ctrl is held, and the message by which the hook
// tells the clock window that Ctrl went down (wParam 1) or up (0).
constexpr UINT_PTR kClickGateTimer = 3;
constexpr UINT kCtrlChangedMessage = WM_APP + 2;

// Starts or ends following Ctrl as ClickThrough says.
void UpdateClickGate(HWND window);
// Ends it all, at the window's end.
void StopClickGate(HWND window);

void OnCtrlChanged(HWND window, bool down);
void OnClickGateTimer(HWND window);
