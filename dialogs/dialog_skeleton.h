#pragma once
// The one procedure behind every dialog of the program, the About box, the settings dialog and
// its pages alike. Each of them answers the colour messages by its colour rule and ends on
// WM_CLOSE, shows its template's pictures at the system DPI, and keeps what one opening needs
// in a state of its own type: made when the dialog initialises, reached from the dialog's
// window, and released by its owners when the window goes, together with those pictures. A
// dialog's own file gives only what is its own: its state, its opening, its commands and
// whatever else it answers.
#include <windows.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "dialogs/dialog_look.h"
#include "dialogs/scroll_code.h"

// The platform numbers its scroll codes as the pages' rules do.
static_assert(static_cast<int>(ScrollCode::LineUp) == SB_LINEUP &&
              static_cast<int>(ScrollCode::LineDown) == SB_LINEDOWN &&
              static_cast<int>(ScrollCode::PageUp) == SB_PAGEUP &&
              static_cast<int>(ScrollCode::PageDown) == SB_PAGEDOWN &&
              static_cast<int>(ScrollCode::ThumbPosition) == SB_THUMBPOSITION &&
              static_cast<int>(ScrollCode::ThumbTrack) == SB_THUMBTRACK &&
              static_cast<int>(ScrollCode::Top) == SB_TOP &&
              static_cast<int>(ScrollCode::Bottom) == SB_BOTTOM &&
              static_cast<int>(ScrollCode::EndScroll) == SB_ENDSCROLL);

// What a dialog does beyond what every dialog does. A handler left out answers FALSE, which
// leaves the message to the platform. Handlers get the state of the opening; a message that
// arrives before WM_INITDIALOG or after WM_DESTROY reaches none of them.
template <class State>
struct DialogBehaviour {
  // White text on the skin, unless the dialog says otherwise.
  DialogColourRule Colours = kWhiteOnSkin;
  // WM_INITDIALOG, with the new state. The dialog answers TRUE, so the platform puts the focus
  // on its first tab stop.
  void (*OnInit)(HWND dialog, State& state) = nullptr;
  // WM_COMMAND from a control (or an accelerator or menu).
  INT_PTR (*OnCommand)(HWND dialog, State& state, WORD control, WORD notification) = nullptr;
  // WM_VSCROLL from a scroll bar or an up-down control of the dialog.
  using VScrollHandler = INT_PTR (*)(HWND dialog, State& state, ScrollCode code, WORD position,
                                     HWND bar);
  VScrollHandler OnVScroll = nullptr;
  // Any other message the dialog answers itself.
  using MessageHandler = INT_PTR (*)(HWND dialog, State& state, UINT message, WPARAM wParam,
                                     LPARAM lParam);
  MessageHandler OnMessage = nullptr;
  // WM_DESTROY, before the state's owners release what they hold: for what is not the state's
  // own.
  void (*OnDestroy)(HWND dialog, State& state) = nullptr;
  // WM_CLOSE (the close box, Alt+F4): how the dialog ends then, with or without a state. Left
  // out, the dialog ends with IDOK and nothing else.
  void (*OnClose)(HWND dialog) = nullptr;
};

// The answers every dialog gives alike, whatever its state: the colour messages by its rule,
// and WM_CLOSE, which ends it with IDOK. True when the message was one of them, its answer in
// result.
bool AnswerCommonMessage(const DialogColourRule& colours, HWND dialog, UINT message, WPARAM wParam,
                         LPARAM lParam, INT_PTR& result);

// Where a dialog keeps its state: the window's own slot for the dialog procedure.
void* OpeningStateOf(HWND dialog);
void KeepOpeningState(HWND dialog, void* state);

// Makes the state of a new opening and keeps it with the dialog; none when no memory is left,
// and then the dialog shows its template as it stands and answers only the common messages.
template <class State>
State* BeginOpening(HWND dialog) {
  static_assert(alignof(State) <= alignof(std::max_align_t));
  void* memory = std::malloc(sizeof(State));
  if (memory == nullptr) return nullptr;
  State* state = ::new (memory) State{};
  KeepOpeningState(dialog, state);
  return state;
}

// Releases the state of the opening. The dialog forgets it first, so that a message sent while
// its owners let go (a page that is destroyed, a control that loses the focus) finds none.
template <class State>
void EndOpening(HWND dialog, State* state) {
  KeepOpeningState(dialog, nullptr);
  std::destroy_at(state);
  std::free(state);
}

// The dialog procedure of a dialog that behaves as given.
template <class State>
INT_PTR AnswerDialog(const DialogBehaviour<State>& behaviour, HWND dialog, UINT message,
                     WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE && behaviour.OnClose != nullptr) {
    behaviour.OnClose(dialog);
    return TRUE;
  }
  INT_PTR result = FALSE;
  if (AnswerCommonMessage(behaviour.Colours, dialog, message, wParam, lParam, result)) {
    return result;
  }
  if (message == WM_INITDIALOG) {
    ScaleTemplatePictures(dialog);
    State* state = BeginOpening<State>(dialog);
    if (state != nullptr && behaviour.OnInit != nullptr) behaviour.OnInit(dialog, *state);
    return TRUE;
  }
  auto* state = static_cast<State*>(OpeningStateOf(dialog));
  if (message == WM_DESTROY) {
    if (state != nullptr) {
      if (behaviour.OnDestroy != nullptr) behaviour.OnDestroy(dialog, *state);
      EndOpening(dialog, state);
    }
    ReleaseTemplatePictures(dialog);
    return FALSE;
  }
  if (state == nullptr) return FALSE;
  switch (message) {
    case WM_COMMAND:
      return behaviour.OnCommand != nullptr
                 ? behaviour.OnCommand(dialog, *state, LOWORD(wParam), HIWORD(wParam))
                 : FALSE;
    case WM_VSCROLL:
      return behaviour.OnVScroll != nullptr
                 ? behaviour.OnVScroll(dialog, *state, static_cast<ScrollCode>(LOWORD(wParam)),
                                       HIWORD(wParam), reinterpret_cast<HWND>(lParam))
                 : FALSE;
    default:
      return behaviour.OnMessage != nullptr
                 ? behaviour.OnMessage(dialog, *state, message, wParam, lParam)
                 : FALSE;
  }
}
