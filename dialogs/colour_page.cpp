// Tab "color": the background and the two text colours of the clock window, each set by red,
// green and blue bars or picked from any pixel of the screen, and shown on the clock at once.
#include <cstdint>

#include "clock/clock_window.h"
#include "clock/desktop_look.h"
#include "core/bounded_text.h"
#include "dialogs/colour_steps.h"
#include "dialogs/dialog_skeleton.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"
#include "win32/handle_owners.h"

namespace {
constexpr std::size_t kSavedCaptionSize = 30;  // 29 characters and the terminating zero
constexpr std::size_t kPickCaptionSize = 32;   // «Click! <Computer time>» and room to spare
// A bar's caption is its id - 3, its value label its id + 3.
constexpr int kValueLabelOffset = IDC_COLOUR_RED_VALUE - IDC_COLOUR_RED;
static_assert(kValueLabelOffset == 3 && IDC_COLOUR_RED - IDC_COLOUR_RED_CAPTION == 3);

// The captions and values of the bars in their own pure colours, the rest white.
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kGreen = 0x00FF00;
constexpr COLORREF kBlue = 0xFF0000;
constexpr ControlTextColour kChannelTextColours[] = {
    {IDC_COLOUR_RED_CAPTION, kRed},     {IDC_COLOUR_RED_VALUE, kRed},
    {IDC_COLOUR_GREEN_CAPTION, kGreen}, {IDC_COLOUR_GREEN_VALUE, kGreen},
    {IDC_COLOUR_BLUE_CAPTION, kBlue},   {IDC_COLOUR_BLUE_VALUE, kBlue},
};

// What the program keeps of the page between its openings, for the rest of the run.
struct ColourPageChoices {
  // Every opening shows the target chosen last.
  std::int16_t ColorTarget = kBackgroundTarget;
  // Set while the page holds the mouse, waiting for the click that picks a colour, with the
  // caption that the pick button gets back afterwards.
  bool PickMode = false;
  char SavedCaption[kSavedCaptionSize] = {};
};
ColourPageChoices Choices;

// What one opening of the page holds.
struct ColourPage {
  FontObject LabelFont;  // bold: the list's label, the pick button, the bars' captions and values
};

// Whether bars loaded with a colour show it at once or with the page's first paint.
enum class BarDrawing { WithFirstPaint, AtOnce };
// Whether a new text colour is drawn over the clock's old text or on its fresh background.
enum class TextRepaint { OverOldText, OnFreshBackground };

int BarId(ColourChannel channel) {
  return IDC_COLOUR_RED + static_cast<int>(channel);
}

std::uint32_t& TargetColour() {
  return TargetColour(Settings, Choices.ColorTarget);
}

void ShowChannel(HWND page, ColourChannel channel, std::uint8_t value, BarDrawing drawing) {
  const int bar = BarId(channel);
  SetScrollPos(GetDlgItem(page, bar), SB_CTL, value, drawing == BarDrawing::AtOnce);
  SetDlgItemInt(page, bar + kValueLabelOffset, value, FALSE);
}

void LoadBars(HWND page, std::uint32_t colour, BarDrawing drawing) {
  for (const ColourChannel channel : kColourChannels) {
    ShowChannel(page, channel, ChannelValue(colour, channel), drawing);
  }
}

// The text colours only need their lines redrawn; a new background needs its brush in the
// clock window's class, and an erase to show it. So does a text colour that moves the colour
// key of a see-through clock.
void ApplyColour(std::uint32_t colour, TextRepaint repaint) {
  const std::uint32_t faceBefore = FaceBackground(Settings);
  TargetColour() = colour;
  if (Choices.ColorTarget == kBackgroundTarget || FaceBackground(Settings) != faceBefore) {
    ApplyBackColor(MainWindow);
    InvalidateRect(MainWindow, nullptr, TRUE);
  } else {
    InvalidateRect(MainWindow, nullptr, repaint == TextRepaint::OnFreshBackground);
  }
}

void OnInit(HWND page, ColourPage& state) {
  for (const ColourChannel channel : kColourChannels) {
    SetScrollRange(GetDlgItem(page, BarId(channel)), SB_CTL, 0, kChannelTop, FALSE);
  }
  LoadBars(page, TargetColour(), BarDrawing::WithFirstPaint);
  for (const char* name : kColourTargetNames) {
    SendDlgItemMessageA(page, IDC_COLOUR_TARGETS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  SendDlgItemMessageA(page, IDC_COLOUR_TARGETS, LB_SETCURSEL,
                      static_cast<WPARAM>(Choices.ColorTarget), 0);
  state.LabelFont = MakeDialogFont(page, kPageHeadline);
  SetControlsFont(page, state.LabelFont,
                  {IDC_COLOUR_SELECT, IDC_COLOUR_PICK, IDC_COLOUR_RED_CAPTION, IDC_COLOUR_RED_VALUE,
                   IDC_COLOUR_GREEN_CAPTION, IDC_COLOUR_GREEN_VALUE, IDC_COLOUR_BLUE_CAPTION,
                   IDC_COLOUR_BLUE_VALUE});
}

// Choosing a target only shows its colour on the bars; the clock has nothing new to show.
void OnTargetChange(HWND page) {
  const LRESULT selection = SendDlgItemMessageA(page, IDC_COLOUR_TARGETS, LB_GETCURSEL, 0, 0);
  Choices.ColorTarget = TargetFromSelection(selection, Choices.ColorTarget);
  LoadBars(page, TargetColour(), BarDrawing::AtOnce);
}

// The page holds the mouse, so that the next click reaches it wherever it happens: outside the
// page, or over one of its controls. The button is disabled while the pick waits, so the keyboard
// focus moves to the list of targets first: a disabled focus would leave the keyboard nowhere.
void StartPick(HWND page) {
  // The button is disabled while a pick waits; a second start would save the pick's own
  // caption as the one to give back.
  if (Choices.PickMode) return;
  SetCapture(page);
  Choices.PickMode = true;
  const HWND button = GetDlgItem(page, IDC_COLOUR_PICK);
  GetWindowTextA(button, Choices.SavedCaption, static_cast<int>(kSavedCaptionSize));
  char caption[kPickCaptionSize];
  BoundedText(caption, sizeof caption)
      .Append("Click! <")
      .Append(kColourTargetNames[static_cast<std::size_t>(Choices.ColorTarget)])
      .Append(">");
  SetWindowTextA(button, caption);
  if (GetFocus() == button) MoveFocusTo(GetDlgItem(page, IDC_COLOUR_TARGETS));
  EnableWindow(button, FALSE);
}

// Only the page's own hold on the mouse is let go.
void ReleasePageCapture(HWND page) {
  if (GetCapture() == page) ReleaseCapture();
}

// However the pick ends, the button is back as it was, with the keyboard focus.
void EndPickMode(HWND page) {
  Choices.PickMode = false;
  ReleasePageCapture(page);
  const HWND button = GetDlgItem(page, IDC_COLOUR_PICK);
  EnableWindow(button, TRUE);
  SetWindowTextA(button, Choices.SavedCaption);
  MoveFocusTo(button);
}

// The click's point comes in the page's client coordinates, negative left of or above it.
void FinishPick(HWND page, LPARAM lParam) {
  EndPickMode(page);
  POINT at{static_cast<std::int16_t>(LOWORD(lParam)), static_cast<std::int16_t>(HIWORD(lParam))};
  ClientToScreen(page, &at);
  COLORREF picked = 0;
  {
    const WindowContext screen(nullptr);
    picked = GetPixel(screen.Get(), at.x, at.y);
  }
  ApplyColour(picked, TextRepaint::OnFreshBackground);
  LoadBars(page, picked, BarDrawing::AtOnce);
}

INT_PTR OnCommand(HWND page, ColourPage&, WORD control, WORD) {
  switch (control) {
    case IDC_COLOUR_TARGETS:
      OnTargetChange(page);
      return TRUE;
    case IDC_COLOUR_PICK:
      StartPick(page);
      return TRUE;
    default:
      return FALSE;
  }
}

INT_PTR OnVScroll(HWND page, ColourPage&, ScrollCode code, WORD position, HWND bar) {
  if (bar == nullptr) return FALSE;
  const auto id = static_cast<int>(GetWindowLongA(bar, GWL_ID));
  if (id < IDC_COLOUR_RED || id > IDC_COLOUR_BLUE) return FALSE;
  const auto channel = static_cast<ColourChannel>(id - IDC_COLOUR_RED);
  const std::uint32_t colour = TargetColour();
  const auto value = ChannelStep(code, ChannelValue(colour, channel), position);
  if (!value) return FALSE;
  ShowChannel(page, channel, *value, BarDrawing::AtOnce);
  ApplyColour(WithChannel(colour, channel, *value), TextRepaint::OverOldText);
  return TRUE;
}

// A left click ends a waiting pick with the colour under it; the other buttons cancel it, and so
// does the loss of the mouse (Esc lets go of it, or another window takes it).
INT_PTR OnMessage(HWND page, ColourPage&, UINT message, WPARAM, LPARAM lParam) {
  switch (message) {
    case WM_CAPTURECHANGED:
      if (Choices.PickMode) EndPickMode(page);
      return TRUE;
    case WM_LBUTTONDOWN:
      if (Choices.PickMode) FinishPick(page, lParam);
      return TRUE;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      if (Choices.PickMode) EndPickMode(page);
      return TRUE;
    default:
      return FALSE;
  }
}

// A pick still waiting when the page goes (another tab chosen from the keyboard, or the dialog
// ended) is dropped with it: the mouse is given back, and no later click on a new page can
// complete it.
void OnDestroy(HWND page, ColourPage&) {
  if (Choices.PickMode) {
    Choices.PickMode = false;
    ReleasePageCapture(page);
  }
}

constexpr DialogBehaviour<ColourPage> kColourPage{
    .Colours = {.OwnTextColours = kChannelTextColours},
    .OnInit = OnInit,
    .OnCommand = OnCommand,
    .OnVScroll = OnVScroll,
    .OnMessage = OnMessage,
    .OnDestroy = OnDestroy,
};
}  // namespace

INT_PTR CALLBACK ColorDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerDialog(kColourPage, page, message, wParam, lParam);
}
