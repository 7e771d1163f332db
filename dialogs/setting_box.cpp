#include "dialogs/setting_box.h"

#include <commctrl.h>
#include <shellapi.h>

#include "clock/clock_window.h"
#include "clock/refresh_timers.h"
#include "dialogs/dialog_look.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"
#include "settings/settings_snapshot.h"
#include "settings/settings_store.h"

int SelectedTab = 0;

namespace {
struct PageEntry {
  const char* Label;
  const char* Icon;
  const char* Template;
  DLGPROC Procedure;
};

// The tabs in order; a tab's index is also its image index and its item parameter.
constexpr PageEntry kPages[kPageCount] = {
    {"this", "xthis", "ComDlg", ComDlgProc},   {"speed", "xspeed", "SpeedDlg", SpeedDlgProc},
    {"start", "zelv", "TimeAdj", TimeAdjProc}, {"color", "xcolor", "ColorDlg", ColorDlgProc},
    {"font", "xfont", "FontDlg", FontDlgProc},
};

constexpr int kTabIconSize = 16;
constexpr UINT kTabImageFlags = ILC_MASK | ILC_COLOR4;
static_assert(kTabImageFlags == 5);
constexpr int kTabImagesInitial = 2;
constexpr int kTabImagesGrowth = 1;
constexpr UINT kTabItemMask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
static_assert(kTabItemMask == 0xB);

// The settings dialog neither sets a text colour nor answers edit fields (it has none).
constexpr DialogColourRule kSettingBoxColours{false, false};

// An icon at the image list's size, destroyed once the list holds its copy.
IconObject LoadTabIcon(const char* name) {
  return IconObject(static_cast<HICON>(
      LoadImageA(ModuleInstance, name, IMAGE_ICON, kTabIconSize, kTabIconSize, LR_DEFAULTCOLOR)));
}

// What one opening of the dialog holds.
struct SettingBoxState {
  HWND CurrentPage = nullptr;
  HIMAGELIST TabImages = nullptr;
  FontObject ButtonFont;
  SettingsSnapshot Snapshot{};
  HWND Tabs = nullptr;
  // The tab control class's brush before the skin replaced it. The class must not be left
  // with the skin brush once that is deleted.
  LONG_PTR TabClassBrush = 0;
};
SettingBoxState Box;

void ShowSelectedPage(HWND dialog) {
  Box.CurrentPage = CreatePage(SelectedTab, dialog);
}

void DestroyCurrentPage() {
  if (Box.CurrentPage != nullptr) DestroyWindow(Box.CurrentPage);
  Box.CurrentPage = nullptr;
}

void SkinTabStrip() {
  Skin.Load(ModuleInstance);
  Box.TabClassBrush =
      SetClassLongPtrA(Box.Tabs, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(SkinBrush()));
}

void FillTabStrip() {
  Box.TabImages = ImageList_Create(kTabIconSize, kTabIconSize, kTabImageFlags, kTabImagesInitial,
                                   kTabImagesGrowth);
  for (const PageEntry& page : kPages) {
    const IconObject icon = LoadTabIcon(page.Icon);
    ImageList_ReplaceIcon(Box.TabImages, -1, icon.Get());
  }
  SendMessageA(Box.Tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(Box.TabImages));
  for (int index = 0; index < kPageCount; ++index) {
    TCITEMA item{};
    item.mask = kTabItemMask;
    item.pszText = const_cast<char*>(kPages[index].Label);
    item.iImage = index;
    item.lParam = index;
    SendMessageA(Box.Tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
  }
}

void OnInitDialog(HWND dialog) {
  PlaceNearClock(dialog);
  Box.Snapshot = TakeSnapshot(Settings);
  Box.Tabs = GetDlgItem(dialog, IDC_SETTING_TABS);
  SkinTabStrip();
  FillTabStrip();
  SendMessageA(Box.Tabs, TCM_SETCURSEL, static_cast<WPARAM>(SelectedTab), 0);
  ShowSelectedPage(dialog);
  Box.ButtonFont = MakeDialogFont(dialog, 0, FW_BOLD, false, false);
  SetControlFont(dialog, IDOK, Box.ButtonFont);
  SetControlFont(dialog, IDCANCEL, Box.ButtonFont);
  SetProgramIcon(dialog);
}

INT_PTR OnNotify(HWND dialog, const NMHDR& notice) {
  if (notice.code != TCN_SELCHANGE) return FALSE;
  DestroyCurrentPage();
  SelectedTab = static_cast<int>(SendMessageA(notice.hwndFrom, TCM_GETCURSEL, 0, 0));
  ShowSelectedPage(dialog);
  if (Box.CurrentPage != nullptr) InvalidateRect(Box.CurrentPage, nullptr, FALSE);
  return FALSE;  // a switch is never refused
}

void OnOk(HWND dialog) {
  UpdateTitle(MainWindow);
  UpdateOtherTimer(MainWindow);
  SaveSettings();
  InvalidateRect(MainWindow, nullptr, TRUE);
  EndDialog(dialog, IDOK);
}

// Nothing is saved; the caption and the other clock's timer were never changed by the pages.
void OnCancel(HWND dialog) {
  RestoreSnapshot(Box.Snapshot, Settings);
  ApplyBackColor(MainWindow);
  InvalidateRect(MainWindow, nullptr, TRUE);
  EndDialog(dialog, IDOK);
}

INT_PTR OnCommand(HWND dialog, WPARAM wParam) {
  switch (LOWORD(wParam)) {
    case IDOK:
      OnOk(dialog);
      return TRUE;
    case IDCANCEL:
      OnCancel(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

// No page uses dropped files; the page hears of them, and the list of names is released here,
// since nobody else will.
void OnDropFiles(WPARAM wParam, LPARAM lParam) {
  if (Box.CurrentPage != nullptr) SendMessageA(Box.CurrentPage, WM_DROPFILES, wParam, lParam);
  DragFinish(reinterpret_cast<HDROP>(wParam));
}

void OnDestroy() {
  if (Box.Tabs != nullptr) SetClassLongPtrA(Box.Tabs, GCLP_HBRBACKGROUND, Box.TabClassBrush);
  Skin.Release();
  if (Box.TabImages != nullptr) ImageList_Destroy(Box.TabImages);
  Box.TabImages = nullptr;
  Box.ButtonFont.Reset(nullptr);
  DestroyCurrentPage();
  Box.Tabs = nullptr;
}
}  // namespace

HWND CreatePage(int index, HWND dialog) {
  if (index < 0 || index >= kPageCount) return nullptr;
  const PageEntry& page = kPages[index];
  return CreateDialogParamA(ModuleInstance, page.Template, dialog, page.Procedure, 0);
}

INT_PTR CALLBACK SettingBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog(dialog);
      return TRUE;
    case WM_NOTIFY:
      return OnNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam));
    case WM_COMMAND:
      return OnCommand(dialog, wParam);
    // The live changes stay, unsaved. Answered as handled, so that the platform's own closing
    // does not go on to send Cancel, which would put them back.
    case WM_CLOSE:
      EndDialog(dialog, IDOK);
      return TRUE;
    case WM_DROPFILES:
      OnDropFiles(wParam, lParam);
      return FALSE;
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
      return AnswerControlColour(kSettingBoxColours, message, wParam, lParam);
    case WM_DESTROY:
      OnDestroy();
      return FALSE;
    default:
      return FALSE;
  }
}
