// Tab "font": the face, style and size of the clock font and the display format, each change
// shown on the clock at once.
#include "dialogs/font_page.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "clock/clock_window.h"
#include "win32/handle_owners.h"
#include "core/date_text.h"
#include "dialogs/dialog_look.h"
#include "dialogs/font_steps.h"
#include "dialogs/scroll_code.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"

static_assert(kTrueTypeFontType == TRUETYPE_FONTTYPE && kAnsiCharSet == ANSI_CHARSET &&
              kShiftJisCharSet == SHIFTJIS_CHARSET && kOemCharSet == OEM_CHARSET);
static_assert(kFontNameSize == LF_FACESIZE);

namespace {
constexpr LONG kLabelFontHeight = 18;
constexpr LONG kComboFontHeight = 14;
// The size bar is used for its arrows alone; its thumb rests in the middle.
constexpr int kSizeBarTop = 2;
constexpr int kSizeBarRest = 1;

// The font page leaves edit fields to the platform: its only one is the combo box's.
constexpr DialogColourRule kFontPageColours{false, true};

struct FontPageState {
  FontObject LabelFont;      // label 20
  FontObject BoldFont;       // check box 25
  FontObject ItalicFont;     // check box 24
  FontObject UnderlineFont;  // check box 23
  FontObject ComboFont;      // the face list, from the platform's GUI font
};
FontPageState FontPage;

void CheckIf(HWND page, int control, bool checked) {
  CheckDlgButton(page, control, checked ? BST_CHECKED : BST_UNCHECKED);
}

// A font derived from the page's own, on one control.
void GiveFont(HWND page, FontObject& font, int control, LONG height, LONG weight, bool italic,
              bool underline) {
  font = MakeDialogFont(page, height, weight, italic, underline);
  SetControlFont(page, control, font);
}

// The face list in the platform's GUI font at 14 pixels. The stock font is only lent to the
// combo box and never deleted; without it the combo box keeps the template's font.
void GiveComboFont(HWND page) {
  const HGDIOBJ stock = GetStockObject(DEFAULT_GUI_FONT);
  if (stock == nullptr) return;
  const HWND combo = GetDlgItem(page, IDC_FONT_FACES);
  SendMessageA(combo, WM_SETFONT, reinterpret_cast<WPARAM>(stock), FALSE);
  FontPage.ComboFont = MakeDialogFont(combo, kComboFontHeight, FW_NORMAL, false, false);
  SetControlFont(page, IDC_FONT_FACES, FontPage.ComboFont);
}

void OnInitDialog(HWND page) {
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
  // Each style check box shows its own style.
  GiveFont(page, FontPage.LabelFont, IDC_FONT_LABEL, kLabelFontHeight, FW_BOLD, false, false);
  GiveFont(page, FontPage.BoldFont, IDC_FONT_BOLD, 0, FW_BOLD, false, false);
  GiveFont(page, FontPage.ItalicFont, IDC_FONT_ITALIC, 0, FW_NORMAL, true, false);
  GiveFont(page, FontPage.UnderlineFont, IDC_FONT_UNDERLINE, 0, FW_NORMAL, false, true);
  GiveComboFont(page);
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

void Toggle(std::uint16_t& flag) {
  flag = static_cast<std::uint16_t>(flag ^ 1u);
}

// The settings are toggled, not read back from the check boxes: each click toggles both the
// automatic check box and its setting, so the two stay in step.
INT_PTR OnCommand(HWND page, WORD control) {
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
      Settings.Language ^= 1u;
      break;
    default:
      return FALSE;
  }
  InvalidateRect(MainWindow, nullptr, TRUE);
  return TRUE;
}

// The bar's thumb is never moved: it stays in the middle, between its two arrows.
INT_PTR OnVScroll(WPARAM wParam) {
  const auto size = FontSizeStep(LOWORD(wParam), Settings.FontSize);
  if (!size) return FALSE;
  Settings.FontSize = *size;
  InvalidateRect(MainWindow, nullptr, TRUE);
  return TRUE;
}

void OnDestroy() {
  FontPage.LabelFont.Reset(nullptr);
  FontPage.ItalicFont.Reset(nullptr);
  FontPage.UnderlineFont.Reset(nullptr);
  FontPage.BoldFont.Reset(nullptr);
  FontPage.ComboFont.Reset(nullptr);
}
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
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(page);
      return TRUE;
    case WM_COMMAND:
      return OnCommand(page, LOWORD(wParam));
    case WM_VSCROLL:
      return OnVScroll(wParam);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return AnswerControlColour(kFontPageColours, message, wParam, lParam);
    case WM_CLOSE:
      EndDialog(page, IDOK);
      return TRUE;
    case WM_DESTROY:
      OnDestroy();
      return FALSE;
    default:
      return FALSE;
  }
}
