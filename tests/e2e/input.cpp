/*
 * Builds INPUT records from screen points and virtual keys and injects them with SendInput, so
 * they arrive as system input and not as messages posted to a window. Mouse gestures are sequences
 * of SendMouseEvent calls, most of them through SendMouse, and keystrokes are built by KeyInput.
 * These calls do not wait for a window to react; only EnterWindowAt polls for an effect.
 */
#include "tests/e2e/input.h"

#include <vector>

#include "tests/e2e/driver.h"

namespace e2e {
namespace {
INPUT KeyInput(WORD key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.dwFlags = flags;
  return input;
}
}  // namespace

// Absolute coordinates for SendInput run over 0..65535 across the screen.
namespace {
void SendMouseEvent(DWORD flags, POINT at, DWORD time, DWORD data) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.time = time;
  // Dividing by the size less one maps the last pixel to the end of the range: on a screen 1024
  // wide, x = 1023 gives 65535.
  input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
  input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
  input.mi.mouseData = data;
  input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  SendInput(1, &input, sizeof input);
}
}  // namespace

void SendMouse(DWORD flags, POINT at, DWORD time) {
  SendMouseEvent(flags, at, time, 0);
}

void WheelAt(POINT at, int delta) {
  SendMouse(0, at);
  // A negative delta keeps its bits in the cast: -120 travels as 0xFFFFFF88.
  SendMouseEvent(MOUSEEVENTF_WHEEL, at, 0, static_cast<DWORD>(delta));
}

void ClickAt(POINT at) {
  SendMouse(0, at);
  SendMouse(MOUSEEVENTF_LEFTDOWN, at);
  SendMouse(MOUSEEVENTF_LEFTUP, at);
}

void RightClickAt(POINT at, DWORD time) {
  SendMouse(0, at, time);
  SendMouse(MOUSEEVENTF_RIGHTDOWN, at, time);
  SendMouse(MOUSEEVENTF_RIGHTUP, at, time);
}

POINT CentreOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT ScreenPoint(HWND window, int clientX, int clientY) {
  POINT point{clientX, clientY};
  ClientToScreen(window, &point);
  return point;
}

void SendKey(WORD key, std::initializer_list<WORD> modifiers) {
  std::vector<INPUT> inputs;
  for (WORD modifier : modifiers) inputs.push_back(KeyInput(modifier, 0));
  inputs.push_back(KeyInput(key, 0));
  inputs.push_back(KeyInput(key, KEYEVENTF_KEYUP));
  // Modifiers go up in reverse order: Control and Shift with A give Control, Shift, A down, then
  // A, Shift, Control up.
  for (auto it = modifiers.end(); it != modifiers.begin();) {
    inputs.push_back(KeyInput(*--it, KEYEVENTF_KEYUP));
  }
  // One call for the whole stroke keeps other input from slipping in between its events.
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void HoldKey(WORD key) {
  INPUT input = KeyInput(key, 0);
  SendInput(1, &input, sizeof input);
}

void ReleaseKey(WORD key) {
  INPUT input = KeyInput(key, KEYEVENTF_KEYUP);
  SendInput(1, &input, sizeof input);
}

bool InMoveLoop(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
         (info.flags & GUI_INMOVESIZE) != 0;
}

void ParkPointer() {
  SendMouse(0, {GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
}

bool EnterWindowAt(POINT at) {
  // Shift, which no window of the tests reads while the pointer moves, is held as a witness:
  // Wine lets go of it once the window has taken the entry.
  ParkPointer();
  HoldKey(VK_SHIFT);
  SendMouse(0, at);
  // The sign bit of GetAsyncKeyState is set while the key is down, so a non-negative value means
  // Shift has been let go.
  const bool entered = WaitUntil([] { return GetAsyncKeyState(VK_SHIFT) >= 0; });
  // After a timeout Shift is still down and would modify later input.
  if (!entered) ReleaseKey(VK_SHIFT);
  return entered;
}

}  // namespace e2e
