#pragma once
// The look that every dialog of the program shares: the star-dotted skin behind white text,
// bold and bold-italic variants of the dialog font, the program icon, and a place right beside
// the clock window. Each piece is written once here and used by every dialog.
#include <windows.h>

#include <span>

#include "win32/handle_owners.h"

// The skin: the 8 x 8 tile "ZELV" and the pattern brush made from it. One pair exists for the
// whole program and belongs to the top-level dialog that is open (the About box or the
// settings dialog): it loads the pair in WM_INITDIALOG and releases it in WM_DESTROY. The
// pages of the settings dialog only use it.
class DialogSkin {
 public:
  void Load(HINSTANCE module);
  // The brush first, then the bitmap it was made from.
  void Release();
  HBRUSH Brush() const { return brush_.Get(); }

 private:
  BitmapObject bitmap_;
  BrushObject brush_;
};

extern DialogSkin Skin;

// The brush that paints the skin, or none while no top-level dialog is open.
inline HBRUSH SkinBrush() {
  return Skin.Brush();
}

// A new font made from window's current font (WM_GETFONT): a height other than 0 replaces its
// height (positive a cell height, negative a character height, in pixels), a weight other than
// 0 its weight; italic and underline are always set; the character set becomes
// DEFAULT_CHARSET. None when the window has no font or the font cannot be described or made.
FontObject MakeDialogFont(HWND window, LONG height, LONG weight, bool italic, bool underline);

// Gives a control a font without redrawing it; a font that was not made leaves it as it was.
void SetControlFont(HWND dialog, int controlId, const FontObject& font);

// The per-dialog variations of the colour rule.
struct ControlTextColour {
  int ControlId;
  COLORREF Colour;
};
struct DialogColourRule {
  bool AnswersEdit;     // WM_CTLCOLOREDIT as well as the button, dialog and static messages
  bool SetsTextColour;  // white text, or the platform's text colour left as it is
  std::span<const ControlTextColour> Exceptions = {};  // controls whose text has its own colour
};

// White text on the skin for every control kind, edit fields included.
inline constexpr DialogColourRule kWhiteOnSkin{true, true};

// The colour rule: for the messages the rule answers, a transparent background, the text
// colour, and the skin brush as the dialog procedure's result. A message it does not answer
// gives FALSE, which leaves the platform's colours. List boxes and scroll bars are never
// answered. Call it for WM_CTLCOLOREDIT, WM_CTLCOLORBTN, WM_CTLCOLORDLG and WM_CTLCOLORSTATIC.
INT_PTR AnswerControlColour(const DialogColourRule& rule, UINT message, WPARAM wParam,
                            LPARAM lParam);

// Deletes the bitmaps of the dialog's static pictures (SS_BITMAP controls of its template).
// Such a control loads its bitmap when the template makes it, and the platform's static
// control does not delete that bitmap when it is destroyed: Wine's never does, so every
// opening would leave one bitmap behind. Each picture is emptied first, so no control is left
// with a deleted bitmap. Call it in WM_DESTROY.
void ReleaseTemplatePictures(HWND dialog);

// The program icon "zelv" as the icon of the dialog's window class.
void SetProgramIcon(HWND dialog);

// Moves a top-level dialog, unchanged in size and without repainting, next to the clock
// window. Each call draws the next two gaps of the program's unseeded sequence.
void PlaceNearClock(HWND dialog);
