/*
 * Watches the key strokes of a dialog's modal loop through a message hook on the current thread,
 * answering some and passing the rest down the hook chain. Install stores the dialog and strip in
 * two file-level variables, since a hook procedure receives no context pointer; each stroke is
 * judged against them until the destructor clears them.
 */
#include "dialogs/setting_keys.h"

// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdint>

#include "dialogs/page_keys.h"

static_assert(static_cast<int>(PageKey::Tab) == VK_TAB &&
              static_cast<int>(PageKey::PageUp) == VK_PRIOR &&
              static_cast<int>(PageKey::PageDown) == VK_NEXT &&
              static_cast<int>(PageKey::Left) == VK_LEFT &&
              static_cast<int>(PageKey::Right) == VK_RIGHT);

namespace {
// The dialog whose keys the filter answers, and its tab strip.
HWND KeyboardDialog = nullptr;
HWND KeyboardTabs = nullptr;

bool HeldDown(int key) {
  return GetKeyState(key) < 0;
}

// The dialog itself or any of its controls, its pages' included.
bool OfDialog(HWND dialog, HWND window) {
  return window != nullptr && (window == dialog || IsChild(dialog, window));
}

// The class is tested first because low style bits differ in meaning between window classes.
bool IsUpDownWithArrowKeys(HWND window) {
  char className[32] = {};
  GetClassNameA(window, className, sizeof className);
  return lstrcmpiA(className, UPDOWN_CLASSA) == 0 &&
         (GetWindowLongA(window, GWL_STYLE) & UDS_ARROWKEYS) != 0;
}

// One key stroke of the loop; true when it is answered here.
bool AnswerDialogKey(HWND dialog, MSG& message) {
  if (message.message != WM_KEYDOWN || !OfDialog(dialog, message.hwnd)) return false;
  const auto key = static_cast<std::uint16_t>(message.wParam);
  if (key == VK_ESCAPE && OfDialog(dialog, GetCapture())) {
    ReleaseCapture();
    return true;
  }
  if ((key == VK_UP || key == VK_DOWN) && IsUpDownWithArrowKeys(message.hwnd)) {
    // An answered message is not dispatched by the loop, so it must reach the control from here.
    TranslateMessage(&message);
    DispatchMessageA(&message);
    return true;
  }
  const PageMove move = PageMoveFor({.Key = key,
                                     .Control = HeldDown(VK_CONTROL),
                                     .Shift = HeldDown(VK_SHIFT),
                                     .Alt = HeldDown(VK_MENU),
                                     .OnTabStrip = message.hwnd == KeyboardTabs});
  if (move.Step == 0) return false;
  // Sent, not posted: move is a local, and SendMessage returns only after the dialog has handled
  // it.
  SendMessageA(dialog, kPageMoveMessage, 0, reinterpret_cast<LPARAM>(&move));
  return true;
}

LRESULT CALLBACK FilterDialogKeys(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX && KeyboardDialog != nullptr &&
      AnswerDialogKey(KeyboardDialog, *reinterpret_cast<MSG*>(lParam))) {
    // Nonzero tells the dialog loop that the message is done with.
    return TRUE;
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

DialogKeyFilter::~DialogKeyFilter() {
  // Variables that a later Install pointed at another dialog are left alone.
  if (KeyboardDialog == dialog_) {
    KeyboardDialog = nullptr;
    KeyboardTabs = nullptr;
  }
}

void DialogKeyFilter::Install(HWND dialog, HWND tabStrip) {
  hook_.Reset(SetWindowsHookExA(WH_MSGFILTER, FilterDialogKeys, nullptr, GetCurrentThreadId()));
  dialog_ = dialog;
  KeyboardDialog = dialog;
  KeyboardTabs = tabStrip;
}
