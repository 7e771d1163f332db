#pragma once
// The look that every dialog of the program shares: the star-dotted skin behind white text,
// bold and bold-italic variants of the dialog font, the program icon, and a place right beside
// the clock window. Each piece is written once here and used by every dialog.
#include <windows.h>

#include <initializer_list>
#include <span>

#include "win32/handle_owners.h"

// The skin: the 8 x 8 tile "ZELV" and the pattern brush made from it. The open top-level dialog
// (the About box or the settings dialog, never both at once) holds it for one opening: it loads
// it in WM_INITDIALOG, and the skin goes with the dialog's state, the brush first. While it is
// loaded, SkinBrush() gives its brush to every dialog, the settings dialog's pages included.
class DialogSkin {
 public:
  DialogSkin() = default;
  DialogSkin(const DialogSkin&) = delete;
  DialogSkin& operator=(const DialogSkin&) = delete;
  ~DialogSkin();

  void Load(HINSTANCE module);

 private:
  BitmapObject bitmap_;
  BrushObject brush_;  // declared last, so released first
};

// The brush that paints the skin, or none while no top-level dialog is open.
HBRUSH SkinBrush();

// The system DPI, which the dialog units of every template follow; 96 is the DPI that the
// fixed pixel sizes of the dialogs (their fonts, pictures and icons) are given for.
inline constexpr int kDesignDpi = 96;
int SystemDpi();

// A size in pixels at 96 DPI, at the system DPI: exactly itself at 96.
int ScaleToSystemDpi(int pixels);

// A variant of a dialog's own font. A height other than 0 replaces the source font's (positive
// a cell height, negative a character height, in pixels at 96 DPI, scaled to the system DPI),
// a weight other than 0 its weight; italic and underline are always set as given.
struct DialogFontStyle {
  LONG Height = 0;
  LONG Weight = 0;
  bool Italic = false;
  bool Underline = false;
};

// The dialog font in bold, at its own height.
inline constexpr DialogFontStyle kBoldVariant{.Weight = FW_BOLD};
// The headlines of the settings pages: bold, 18 pixels high, upright or italic.
inline constexpr LONG kPageHeadlineHeight = 18;
inline constexpr DialogFontStyle kPageHeadline{.Height = kPageHeadlineHeight, .Weight = FW_BOLD};
inline constexpr DialogFontStyle kPageHeadlineItalic{
    .Height = kPageHeadlineHeight, .Weight = FW_BOLD, .Italic = true};

// A new font made from window's current font (WM_GETFONT) in the given style, its character
// set DEFAULT_CHARSET and everything else, the face included, as the source has it. None when
// the window has no font or the font cannot be described or made.
FontObject MakeDialogFont(HWND window, const DialogFontStyle& style);

// Gives a font to the dialog's controls, in the order listed, without redrawing them; a font
// that was not made leaves them as they were.
void SetControlsFont(HWND dialog, const FontObject& font, std::initializer_list<int> controls);

// The per-dialog variations of the colour rule.
struct ControlTextColour {
  int ControlId;
  COLORREF Colour;
};
struct DialogColourRule {
  // WM_CTLCOLOREDIT is answered as well as the button, dialog and static messages.
  bool SkinsEditFields = true;
  // White text, or the platform's text colour left as it is.
  bool WhiteText = true;
  // Controls whose text has a colour of its own instead of white.
  std::span<const ControlTextColour> OwnTextColours = {};
};

// White text on the skin for every control kind, edit fields included.
inline constexpr DialogColourRule kWhiteOnSkin{};

// The colour rule: for the messages the rule answers, a transparent background, the text
// colour, and the skin brush as the dialog procedure's result. A message it does not answer
// gives FALSE, which leaves the platform's colours. List boxes and scroll bars are never
// answered. Call it for WM_CTLCOLOREDIT, WM_CTLCOLORBTN, WM_CTLCOLORDLG and WM_CTLCOLORSTATIC.
INT_PTR AnswerControlColour(const DialogColourRule& rule, UINT message, WPARAM wParam,
                            LPARAM lParam);

// Shows the dialog's static pictures (SS_BITMAP controls of its template) at the system DPI:
// each control is enlarged from its bitmap's 96-DPI size, as far as the dialog has room, and
// stretches the bitmap over itself pixel by pixel. At 96 DPI they stay as the template made
// them. Every dialog calls it when it initialises.
void ScaleTemplatePictures(HWND dialog);

// Deletes the bitmaps of the dialog's static pictures (SS_BITMAP controls of its template).
// Such a control loads its bitmap when the template makes it, and the platform's static
// control does not delete that bitmap when it is destroyed: Wine's never does, so every
// opening would leave one bitmap behind. Each picture is emptied first, so no control is left
// with a deleted bitmap. Every dialog calls it when its window goes.
void ReleaseTemplatePictures(HWND dialog);

// Gives the keyboard focus to a control of a dialog or of one of the settings dialog's pages, as
// the dialog manager itself moves it (the default push button follows). None: nothing changes.
void MoveFocusTo(HWND control);

// The program icon "zelv" as the icon of the dialog's window class.
void SetProgramIcon(HWND dialog);

// Moves a top-level dialog, unchanged in size and without repainting, next to the clock
// window, within the clock window's monitor. Each call draws the next two gaps of the
// program's unseeded sequence.
void PlaceNearClock(HWND dialog);
