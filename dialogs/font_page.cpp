// Tab "font": the face, style and size of the clock font and the display format, each change
// shown on the clock at once.
#include "dialogs/font_page.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "clock/clock_window.h"
#include "core/date_text.h"
#include "dialogs/dialog_skeleton.h"
#include "dialogs/font_steps.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"
#include "win32/handle_owners.h"

static_assert(kTrueTypeFontType == TRUETYPE_FONTTYPE && kAnsiCharSet == ANSI_CHARSET &&
              kShiftJisCharSet == SHIFTJIS_CHARSET && kOemCharSet == OEM_CHARSET);
static_assert(kFontNameSize == LF_FACESIZE);

namespace {
// The face list in the platform's GUI font at 14 pixels.
constexpr DialogFontStyle kComboStyle{.Height = 14, .Weight = FW_NORMAL};
// Each style check box shows its own style.
constexpr DialogFontStyle kItalicVariant{.Weight = FW_NORMAL, .Italic = true};
constexpr DialogFontStyle kUnderlineVariant{.Weight = FW_NORMAL, .Underline = true};
// The size bar is used for its arrows alone; its thumb rests in the middle.
constexpr int kSizeBarTop = 2;
constexpr int kSizeBarRest = 1;

// The font page leaves edit fields to the platform: its only one is the combo box's.
constexpr DialogColourRule kFontPageColours{.SkinsEditFields = false};

// What one opening of the page holds. Its fonts go in the reverse of this order: the label's,
// the italic, the underline and the bold one, then the face list's.
struct FontPage {
  FontObject ComboFont;      // the face list, from the platform's GUI font
  FontObject BoldFont;       // check box 25
  FontObject UnderlineFont;  // check box 23
  FontObject ItalicFont;     // check box 24
  FontObject LabelFont;      // label 20
};

void CheckIf(HWND page, int control, bool checked) {
  CheckDlgButton(page, control, checked ? BST_CHECKED : BST_UNCHECKED);
}

// A font derived from the page's own, on one control.
void GiveFont(HWND page, FontObject& font, int control, const DialogFontStyle& style) {
  font = MakeDialogFont(page, style);
  SetControlsFont(page, font, {control});
}

// The stock font is only lent to the combo box and never deleted; without it the combo box
// keeps the template's font.
void GiveComboFont(HWND page, FontPage& state) {
  const HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  if (stock == nullptr) return;
  const HWND combo = GetDlgItem(page, IDC_FONT_FACES);
  SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(stock), FALSE);
  state.ComboFont = MakeDialogFont(combo, kComboStyle);
  SetControlsFont(page, state.ComboFont, {IDC_FONT_FACES});
}

void OnInit(HWND page, FontPage& state) {
  FillFontList(page);
  CheckIf(page, IDC_FONT_UNDERLINE, Settings.Underline != 0);
  CheckIf(page, IDC_FONT_ITALIC, Settings.Italic != 0);
  CheckIf(page, IDC_FONT_BOLD, Settings.Bold != 0);
  const HWND sizeBar = GetDlgItem(page, IDC_FONT_SIZE);
  SetScrollRange(sizeBar, SB_CTL, 0, kSizeBarTop, FALSE);
  SetScrollPos(sizeBar, SB_CTL, kSizeBarRest, FALSE);
  CheckIf(page, IDC_FORMAT_12HOUR, (Settings.TimeFormat & kTwelveHourClock) != 0);
  CheckIf(page, IDC_FORMAT_WEEKDAY, (Settings.TimeFormat & kShowWeekday) != 0);
  CheckIf(page, IDC_FORMAT_ZEROS, (Settings.TimeFormat & kLeadingZeros) != 0);
  CheckIf(page, IDC_FORMAT_JAPANESE, Settings.Language != 0);
  GiveFont(page, state.LabelFont, IDC_FONT_LABEL, kPageHeadline);
  GiveFont(page, state.BoldFont, IDC_FONT_BOLD, kBoldVariant);
  GiveFont(page, state.ItalicFont, IDC_FONT_ITALIC, kItalicVariant);
  GiveFont(page, state.UnderlineFont, IDC_FONT_UNDERLINE, kUnderlineVariant);
  GiveComboFont(page, state);
}

// Every notification of the combo box copies its current entry, so that moving through the
// open list with the arrow keys previews each face. Without an entry the name stays.
void CopySelectedFace(HWND page) {
  const HWND combo = GetDlgItem(page, IDC_FONT_FACES);
  const auto index = static_cast<std::int16_t>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
  if (index < 0) return;
  const LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0 || length >= static_cast<LRESULT>(kFontNameSize)) return;
  char face[kFontNameSize] = {};
  if (SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(face)) == CB_ERR) {
    return;
  }
  std::memcpy(Settings.FontName, face, sizeof face);
}

// The settings are toggled, not read back from the check boxes: each click toggles both the
// automatic check box and its setting, so the two stay in step.
INT_PTR OnCommand(HWND page, FontPage&, WORD control, WORD) {
  switch (control) {
    case IDC_FONT_FACES:
      CopySelectedFace(page);
      break;
    case IDC_FONT_UNDERLINE:
      Toggle(Settings.Underline);
      break;
    case IDC_FONT_ITALIC:
      Toggle(Settings.Italic);
      break;
    case IDC_FONT_BOLD:
      Toggle(Settings.Bold);
      break;
    case IDC_FORMAT_12HOUR:
      Settings.TimeFormat ^= kTwelveHourClock;
      break;
    case IDC_FORMAT_WEEKDAY:
      Settings.TimeFormat ^= kShowWeekday;
      break;
    case IDC_FORMAT_ZEROS:
      Settings.TimeFormat ^= kLeadingZeros;
      break;
    case IDC_FORMAT_JAPANESE:
      Toggle(Settings.Language);
      break;
    default:
      return FALSE;
  }
  InvalidateRect(MainWindow, nullptr, TRUE);
  return TRUE;
}

// The bar's thumb is never moved: it stays in the middle, between its two arrows.
INT_PTR OnVScroll(HWND, FontPage&, ScrollCode code, WORD, HWND) {
  const auto size = FontSizeStep(code, Settings.FontSize);
  if (!size) return FALSE;
  Settings.FontSize = *size;
  InvalidateRect(MainWindow, nullptr, TRUE);
  return TRUE;
}

constexpr DialogBehaviour<FontPage> kFontPage{
    .Colours = kFontPageColours,
    .OnInit = OnInit,
    .OnCommand = OnCommand,
    .OnVScroll = OnVScroll,
};
}  // namespace

int CALLBACK EnumFontProc(const LOGFONTA* font, const TEXTMETRICA*, DWORD fontType, LPARAM combo) {
  if (font == nullptr) return 1;
  // The platform's face field need not hold a terminating zero within its 32 characters.
  const std::string_view name(font->lfFaceName, strnlen(font->lfFaceName, LF_FACESIZE));
  if (!ListsFace(fontType, font->lfCharSet, name)) return 1;
  char face[kFontNameSize] = {};
  std::memcpy(face, name.data(), name.size());
  const auto list = reinterpret_cast<HWND>(combo);
  // The search ignores letter case, so "ARIAL" after "Arial" is not listed again.
  if (SendMessageA(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                   reinterpret_cast<LPARAM>(face)) == CB_ERR) {
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face));
  }
  return 1;
}

void FillFontList(HWND page) {
  const HWND combo = GetDlgItem(page, IDC_FONT_FACES);
  {
    const WindowContext screen(nullptr);
    if (screen.Get() != nullptr) {
      EnumFontFamiliesA(screen.Get(), nullptr, EnumFontProc, reinterpret_cast<LPARAM>(combo));
    }
  }
  const LRESULT found = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(Settings.FontName));
  SendMessageA(combo, CB_SETCURSEL, found == CB_ERR ? 0 : static_cast<WPARAM>(found), 0);
}

INT_PTR CALLBACK FontDlgProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerDialog(kFontPage, page, message, wParam, lParam);
}
