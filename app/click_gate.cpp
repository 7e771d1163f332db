#include "app/click_gate.h"

#include "clock/clock_window.h"
#include "clock/layered_window.h"
#include "settings/clock_settings.h"
#include "win32/handle_owners.h"

namespace {
using KeyboardHook = OwnedHandle<HHOOK, UnhookWindowsHookEx>;

constexpr UINT kPointerInterval = 100;  // ms
constexpr WPARAM kCtrlDown = 1;
constexpr WPARAM kCtrlUp = 0;

KeyboardHook CtrlHook;
// Which of the two Ctrl keys are held, as the hook saw them.
bool LeftCtrl = false;
bool RightCtrl = false;

bool IsCtrl(DWORD key) {
  return key == VK_CONTROL || key == VK_LCONTROL || key == VK_RCONTROL;
}

// Runs for every key of the session while click-through is on: it only notes Ctrl and tells the
// window, which does the work in its own time.
LRESULT CALLBACK FollowCtrl(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION) {
    const auto* key = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    if (IsCtrl(key->vkCode)) {
      const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
      const bool wasHeld = LeftCtrl || RightCtrl;
      (key->vkCode == VK_RCONTROL ? RightCtrl : LeftCtrl) = down;
      const bool held = LeftCtrl || RightCtrl;
      if (held != wasHeld)
        PostMessageA(MainWindow, kCtrlChangedMessage, held ? kCtrlDown : kCtrlUp, 0);
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

bool PointerOver(HWND window) {
  POINT pointer{};
  RECT outer{};
  return GetCursorPos(&pointer) && GetWindowRect(window, &outer) && PtInRect(&outer, pointer);
}
}  // namespace

void UpdateClickGate(HWND window) {
  if (Settings.ClickThrough == 0) {
    StopClickGate(window);
    return;
  }
  if (CtrlHook.Get() == nullptr) {
    CtrlHook.Reset(SetWindowsHookExA(WH_KEYBOARD_LL, FollowCtrl, ModuleInstance, 0));
  }
}

void StopClickGate(HWND window) {
  CtrlHook.Reset();
  LeftCtrl = RightCtrl = false;
  KillTimer(window, kClickGateTimer);
}

void OnCtrlChanged(HWND window, bool down) {
  if (down && CtrlHook.Get() != nullptr) {
    SetTimer(window, kClickGateTimer, kPointerInterval, nullptr);
    OnClickGateTimer(window);
  } else {
    KillTimer(window, kClickGateTimer);
    TakeClicksBack(window, false);
  }
}

void OnClickGateTimer(HWND window) {
  TakeClicksBack(window, PointerOver(window));
}
