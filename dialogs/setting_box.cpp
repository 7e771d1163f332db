#include "dialogs/setting_box.h"

#include "clock/clock_window.h"
#include "clock/refresh_timers.h"
#include "dialogs/dialog_skeleton.h"
#include "dialogs/late_libraries.h"
#include "dialogs/named_controls.h"
#include "dialogs/page_keys.h"
#include "dialogs/setting_keys.h"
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

constexpr UINT kTabImageFlags = ILC_MASK | ILC_COLOR4;
static_assert(kTabImageFlags == 5);
constexpr int kTabImagesInitial = 2;
constexpr int kTabImagesGrowth = 1;
constexpr UINT kTabItemMask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
static_assert(kTabItemMask == 0xB);

// The settings dialog has no edit fields of its own and leaves the text colour as it is.
constexpr DialogColourRule kSettingBoxColours{.SkinsEditFields = false, .WhiteText = false};

using ImageListObject = OwnedHandle<HIMAGELIST, DestroyImageList>;

// The tab strip's five images never change, so they are made at the first opening and kept for
// the run; the exit destroys them.
ImageListObject TabImages;

// While it lives, the window class of a control paints its background with another brush.
// The class is the platform's, shared by every control of its kind in the program, so it gets
// its own brush back before the lent one goes.
class LentClassBackground {
 public:
  LentClassBackground() = default;
  LentClassBackground(const LentClassBackground&) = delete;
  LentClassBackground& operator=(const LentClassBackground&) = delete;
  ~LentClassBackground() {
    if (window_ != nullptr) SetClassLongPtrA(window_, GCLP_HBRBACKGROUND, own_);
  }

  void Lend(HWND window, HBRUSH brush) {
    window_ = window;
    own_ = SetClassLongPtrA(window, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(brush));
  }

 private:
  HWND window_ = nullptr;
  LONG_PTR own_ = 0;
};

// What one opening of the dialog holds. Its owners let go in the reverse of this order: the
// keys go back to the dialog manager alone, the tab strip's class gets its brush back, then go
// the skin, the button font and last the page on show.
struct SettingBox {
  WindowObject CurrentPage;
  FontObject ButtonFont;
  DialogSkin Skin;
  LentClassBackground TabBackground;
  DialogKeyFilter Keys;
  SettingsSnapshot Snapshot{};
  HWND Tabs = nullptr;
};

// An icon at the image list's size, destroyed once the list holds its copy.
IconObject LoadTabIcon(const char* name, int size) {
  return IconObject(static_cast<HICON>(
      LoadImageA(ModuleInstance, name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
}

void ShowSelectedPage(HWND dialog, SettingBox& box) {
  box.CurrentPage.Reset(CreatePage(SelectedTab, dialog));
}

// The tab images, made if they are not yet: the tab icons at the system's small-icon size,
// 16 x 16 pixels at 96 DPI. The system DPI does not change while the program runs.
HIMAGELIST TabImageList() {
  if (TabImages.Get() == nullptr) {
    const int iconSize = GetSystemMetrics(SM_CXSMICON);
    TabImages.Reset(
        CreateImageList(iconSize, iconSize, kTabImageFlags, kTabImagesInitial, kTabImagesGrowth));
    for (const PageEntry& page : kPages) {
      const IconObject icon = LoadTabIcon(page.Icon, iconSize);
      ReplaceImageListIcon(TabImages.Get(), -1, icon.Get());
    }
  }
  return TabImages.Get();
}

void FillTabStrip(SettingBox& box) {
  SendMessageA(box.Tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(TabImageList()));
  for (int index = 0; index < kPageCount; ++index) {
    TCITEMA item{};
    item.mask = kTabItemMask;
    item.pszText = const_cast<char*>(kPages[index].Label);
    item.iImage = index;
    item.lParam = index;
    SendMessageA(box.Tabs, TCM_INSERTITEMA, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
  }
}

void OnInit(HWND dialog, SettingBox& box) {
  PlaceNearClock(dialog);
  box.Snapshot = TakeSnapshot(Settings);
  box.Tabs = GetDlgItem(dialog, IDC_SETTING_TABS);
  box.Skin.Load(ModuleInstance);
  box.TabBackground.Lend(box.Tabs, SkinBrush());
  FillTabStrip(box);
  // The strip is named by the page it shows (the OK and Cancel buttons by their own texts).
  NameControls(dialog);
  SendMessageA(box.Tabs, TCM_SETCURSEL, static_cast<WPARAM>(SelectedTab), 0);
  ShowSelectedPage(dialog, box);
  box.ButtonFont = MakeDialogFont(dialog, kBoldVariant);
  SetControlsFont(dialog, box.ButtonFont, {IDOK, IDCANCEL});
  SetProgramIcon(dialog);
  box.Keys.Install(dialog, box.Tabs);
}

// The page of the tab selected on the strip replaces the one on show, and the tab is
// remembered. A switch is never refused.
void OnTabSelected(HWND dialog, SettingBox& box) {
  box.CurrentPage.Reset();
  SelectedTab = static_cast<int>(SendMessageA(box.Tabs, TCM_GETCURSEL, 0, 0));
  ShowSelectedPage(dialog, box);
  if (box.CurrentPage.Get() != nullptr) InvalidateRect(box.CurrentPage.Get(), nullptr, FALSE);
  TellNameChanged(box.Tabs);
}

// A switch from the keyboard goes the way of a click on the tab. The strip keeps the focus if it
// had it, so that its arrow keys go on from there; any other focus goes to the first control of
// the new page, as a focus inside the old page went with it. (The platform may already have put
// it there as the page opened.)
void ShowPageFromKeyboard(HWND dialog, SettingBox& box, const PageMove& move) {
  const bool onStrip = GetFocus() == box.Tabs;
  const auto shown = static_cast<int>(SendMessageA(box.Tabs, TCM_GETCURSEL, 0, 0));
  SendMessageA(box.Tabs, TCM_SETCURSEL, static_cast<WPARAM>(MovedPage(shown, move, kPageCount)), 0);
  OnTabSelected(dialog, box);
  if (onStrip) {
    MoveFocusTo(box.Tabs);
  } else if (box.CurrentPage.Get() != nullptr) {
    MoveFocusTo(GetNextDlgTabItem(box.CurrentPage.Get(), nullptr, FALSE));
  }
}

// Every ending that keeps the live changes passes here: OK (and Enter), the close box and
// Alt+F4. The pages leave the caption and the pace of a clock too quick to follow alone, so the
// ending brings both up to the changes, before the dialog goes.
void EndKeepingChanges(HWND dialog) {
  UpdateTitle(MainWindow);
  UpdateOtherTimer(MainWindow);
  InvalidateRect(MainWindow, nullptr, TRUE);
  EndDialog(dialog, IDOK);
}

// OK keeps the changes and saves them too.
void OnOk(HWND dialog) {
  SaveSettings();
  EndKeepingChanges(dialog);
}

// Nothing is saved. The caption and the pace need nothing: the pages never change them, and every
// other ending brought them up to the values the snapshot puts back. The other clock's timer,
// which followed the live values, follows the restored ones.
// The page goes first: a control that loses the focus as the dialog ends may still tell its page
// of its state (the face list copies its entry once more), and nothing may change the settings
// once the snapshot is back.
void OnCancel(HWND dialog, SettingBox& box) {
  box.CurrentPage.Reset();
  RestoreSnapshot(box.Snapshot, Settings);
  ApplyBackColor(MainWindow);
  InvalidateRect(MainWindow, nullptr, TRUE);
  FollowOtherClock(MainWindow);
  EndDialog(dialog, IDOK);
}

INT_PTR OnCommand(HWND dialog, SettingBox& box, WORD control, WORD) {
  switch (control) {
    case IDOK:
      OnOk(dialog);
      return TRUE;
    case IDCANCEL:
      OnCancel(dialog, box);
      return TRUE;
    default:
      return FALSE;
  }
}

// No page uses dropped files; the page hears of them, and the list of names is released here,
// since nobody else will. SHELL32 is loaded for it at the first drop.
void OnDropFiles(const SettingBox& box, WPARAM wParam, LPARAM lParam) {
  if (box.CurrentPage.Get() != nullptr) {
    SendMessageA(box.CurrentPage.Get(), WM_DROPFILES, wParam, lParam);
  }
  FinishDrop(reinterpret_cast<HDROP>(wParam));
}

INT_PTR OnMessage(HWND dialog, SettingBox& box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY:
      if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) {
        OnTabSelected(dialog, box);
      }
      return FALSE;
    case kPageMoveMessage:
      ShowPageFromKeyboard(dialog, box, *reinterpret_cast<const PageMove*>(lParam));
      return TRUE;
    case WM_DROPFILES:
      OnDropFiles(box, wParam, lParam);
      return FALSE;
    default:
      return FALSE;
  }
}

// The close box and Alt+F4 keep the live changes, unsaved. The dialog answers WM_CLOSE itself,
// so the platform's own closing does not go on to send Cancel, which would put them back.
constexpr DialogBehaviour<SettingBox> kSettingBox{
    .Colours = kSettingBoxColours,
    .OnInit = OnInit,
    .OnCommand = OnCommand,
    .OnMessage = OnMessage,
    .OnClose = EndKeepingChanges,
};
}  // namespace

HWND CreatePage(int index, HWND dialog) {
  if (index < 0 || index >= kPageCount) return nullptr;
  const PageEntry& page = kPages[index];
  HWND created = CreateDialogParamA(ModuleInstance, page.Template, dialog, page.Procedure, 0);
  if (created != nullptr) NameControls(created);
  return created;
}

INT_PTR CALLBACK SettingBoxProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerDialog(kSettingBox, dialog, message, wParam, lParam);
}
