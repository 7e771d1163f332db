// Tab "color": the background and the two text colours of the clock window, each set by red,
// green and blue bars or picked from any pixel of the screen, and shown on the clock at once.
#include <cstdint>
#include <cstdio>

#include "clock/clock_window.h"
#include "win32/handle_owners.h"
#include "dialogs/colour_steps.h"
#include "dialogs/dialog_look.h"
#include "dialogs/scroll_code.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"

static_assert(static_cast<int>(ScrollCode::LineUp) == SB_LINEUP &&
              static_cast<int>(ScrollCode::LineDown) == SB_LINEDOWN &&
              static_cast<int>(ScrollCode::PageUp) == SB_PAGEUP &&
              static_cast<int>(ScrollCode::PageDown) == SB_PAGEDOWN &&
              static_cast<int>(ScrollCode::ThumbPosition) == SB_THUMBPOSITION &&
              static_cast<int>(ScrollCode::ThumbTrack) == SB_THUMBTRACK &&
              static_cast<int>(ScrollCode::Top) == SB_TOP &&
              static_cast<int>(ScrollCode::Bottom) == SB_BOTTOM &&
              static_cast<int>(ScrollCode::EndScroll) == SB_ENDSCROLL);

namespace {
constexpr LONG kLabelFontHeight = 18;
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
constexpr DialogColourRule kColourPageColours{true, true, kChannelTextColours};

// The bold labels, in the order they get their font.
constexpr int kBoldLabels[] = {IDC_COLOUR_SELECT,        IDC_COLOUR_PICK,
                               IDC_COLOUR_RED_CAPTION,   IDC_COLOUR_RED_VALUE,
                               IDC_COLOUR_GREEN_CAPTION, IDC_COLOUR_GREEN_VALUE,
                               IDC_COLOUR_BLUE_CAPTION,  IDC_COLOUR_BLUE_VALUE};

struct ColourPageState {
  // Lives for the run, so that every opening shows the target chosen last.
  std::int16_t ColorTarget = kBackgroundTarget;
  // Set while the page holds the mouse, waiting for the click that picks a colour.
  bool PickMode = false;
  char SavedCaption[kSavedCaptionSize] = {};
  FontObject LabelFont;
};
ColourPageState ColourPage;

int BarId(ColourChannel channel) {
  return IDC_COLOUR_RED + static_cast<int>(channel);
}

std::uint32_t& TargetColour() {
  return TargetColour(Settings, ColourPage.ColorTarget);
}

void ShowChannel(HWND page, ColourChannel channel, std::uint8_t value, BOOL redraw) {
  const int bar = BarId(channel);
  SetScrollPos(GetDlgItem(page, bar), SB_CTL, value, redraw);
  SetDlgItemInt(page, bar + kValueLabelOffset, value, FALSE);
}

void LoadBars(HWND page, std::uint32_t colour, BOOL redraw) {
  for (const ColourChannel channel : kColourChannels) {
    ShowChannel(page, channel, ChannelValue(colour, channel), redraw);
  }
}

// The text colours only need their lines redrawn; a new background needs its brush in the
// clock window's class, and an erase to show it.
void ApplyColour(std::uint32_t colour, BOOL eraseText) {
  TargetColour() = colour;
  if (ColourPage.ColorTarget == kBackgroundTarget) {
    ApplyBackColor(MainWindow);
    InvalidateRect(MainWindow, nullptr, TRUE);
  } else {
    InvalidateRect(MainWindow, nullptr, eraseText);
  }
}

void OnInitDialog(HWND page) {
  for (const ColourChannel channel : kColourChannels) {
    SetScrollRange(GetDlgItem(page, BarId(channel)), SB_CTL, 0, kChannelTop, FALSE);
  }
  LoadBars(page, TargetColour(), FALSE);
  for (const char* name : kColourTargetNames) {
    SendDlgItemMessageA(page, IDC_COLOUR_TARGETS, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name));
  }
  SendDlgItemMessageA(page, IDC_COLOUR_TARGETS, LB_SETCURSEL,
                      static_cast<WPARAM>(ColourPage.ColorTarget), 0);
  ColourPage.LabelFont = MakeDialogFont(page, kLabelFontHeight, FW_BOLD, false, false);
  for (const int label : kBoldLabels) SetControlFont(page, label, ColourPage.LabelFont);
}

// Choosing a target only shows its colour on the bars; the clock has nothing new to show.
void OnTargetChange(HWND page) {
  const LRESULT selection = SendDlgItemMessageA(page, IDC_COLOUR_TARGETS, LB_GETCURSEL, 0, 0);
  ColourPage.ColorTarget = TargetFromSelection(selection, ColourPage.ColorTarget);
  LoadBars(page, TargetColour(), TRUE);
}

// The page holds the mouse, so that the next click reaches it wherever it happens: outside the
// page, or over one of its controls.
void StartPick(HWND page) {
  // The button is disabled while a pick waits; a second start would save the pick's own
  // caption as the one to give back.
  if (ColourPage.PickMode) return;
  SetCapture(page);
  ColourPage.PickMode = true;
  const HWND button = GetDlgItem(page, IDC_COLOUR_PICK);
  GetWindowTextA(button, ColourPage.SavedCaption, static_cast<int>(kSavedCaptionSize));
  char caption[kPickCaptionSize];
  std::snprintf(caption, sizeof caption, "Click! <%s>",
                kColourTargetNames[static_cast<std::size_t>(ColourPage.ColorTarget)]);
  SetWindowTextA(button, caption);
  EnableWindow(button, FALSE);
}

// Only the page's own hold on the mouse is let go.
void ReleasePageCapture(HWND page) {
  if (GetCapture() == page) ReleaseCapture();
}

void EndPickMode(HWND page) {
  ColourPage.PickMode = false;
  ReleasePageCapture(page);
  const HWND button = GetDlgItem(page, IDC_COLOUR_PICK);
  EnableWindow(button, TRUE);
  SetWindowTextA(button, ColourPage.SavedCaption);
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
  ApplyColour(picked, TRUE);
  LoadBars(page, picked, TRUE);
}

void OnLeftButtonDown(HWND page, LPARAM lParam) {
  if (ColourPage.PickMode) FinishPick(page, lParam);
}

void OnOtherButton(HWND page) {
  if (ColourPage.PickMode) EndPickMode(page);
}

INT_PTR OnCommand(HWND page, WORD control) {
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

INT_PTR OnVScroll(HWND page, WPARAM wParam, HWND bar) {
  if (bar == nullptr) return FALSE;
  const auto id = static_cast<int>(GetWindowLongA(bar, GWL_ID));
  if (id < IDC_COLOUR_RED || id > IDC_COLOUR_BLUE) return FALSE;
  const auto channel = static_cast<ColourChannel>(id - IDC_COLOUR_RED);
  const std::uint32_t colour = TargetColour();
  const auto value = ChannelStep(LOWORD(wParam), ChannelValue(colour, channel), HIWORD(wParam));
  if (!value) return FALSE;
  ShowChannel(page, channel, *value, TRUE);
  ApplyColour(WithChannel(colour, channel, *value), FALSE);
  return TRUE;
}

// A pick still waiting when the page goes (another tab chosen from the keyboard, or the dialog
// ended) is dropped with it: the mouse is given back, and no later click on a new page can
// complete it.
void OnDestroy(HWND page) {
  if (ColourPage.PickMode) {
    ColourPage.PickMode = false;
    ReleasePageCapture(page);
  }
  ColourPage.LabelFont.Reset(nullptr);
}
}  // namespace

INT_PTR CALLBACK ColorDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(page);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(page, LOWORD(wParam));
    case WM_VSCROLL:
      return OnVScroll(page, wParam, reinterpret_cast<HWND>(lParam));
    case WM_LBUTTONDOWN:
      OnLeftButtonDown(page, lParam);
      return TRUE;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      OnOtherButton(page);
      return TRUE;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return AnswerControlColour(kColourPageColours, message, wParam, lParam);
    case WM_CLOSE:
      EndDialog(page, IDOK);
      return TRUE;
    case WM_DESTROY:
      OnDestroy(page);
      return FALSE;
    default:
      return FALSE;
  }
}
