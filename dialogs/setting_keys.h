#pragma once
// The keyboard of the settings dialog's modal loop, for the dialog and all its pages alike:
// - Esc first lets go of a mouse that the dialog holds (a colour pick waits for its click);
// - an up-down control with the focus steps by the Up and Down keys itself: it does not ask the
//   dialog manager for them, which would move the focus with them instead;
// - the chords of every tabbed dialog, and the arrow keys on the strip, hand the dialog a page
//   move (dialogs/page_keys.h), which it makes on its own tab strip.
// The platform's dialog manager would take these keys for its own navigation first, so they
// are taken from the loop before it sees them.
#include <windows.h>

#include "dialogs/page_keys.h"
#include "win32/handle_owners.h"

// What the filter sends the dialog for a page switch: lParam points to the PageMove, valid
// while the message is handled. The dialog, which knows its pages, finds the one to show.
constexpr UINT kPageMoveMessage = WM_APP;

// While it lives, the key strokes of the dialog's modal loop pass the rules above first.
// There is one at most, as the settings dialog is modal.
class DialogKeyFilter {
 public:
  DialogKeyFilter() = default;
  DialogKeyFilter(const DialogKeyFilter&) = delete;
  DialogKeyFilter& operator=(const DialogKeyFilter&) = delete;
  ~DialogKeyFilter();

  // The keys of dialog and its controls; tabStrip is the strip whose arrow keys move along it.
  void Install(HWND dialog, HWND tabStrip);

 private:
  OwnedHandle<HHOOK, UnhookWindowsHookEx> hook_;
  HWND dialog_ = nullptr;
};
