#include "tests/e2e/dialogs.h"

#include <commctrl.h>

#include <array>
#include <cstring>
#include <vector>

#include "resources/resource_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/input.h"

namespace e2e {
namespace {

constexpr std::array<const char*, kTabCount> kTabLabels = {"this", "speed", "start", "color",
                                                           "font"};
// A control that only the page of each tab has.
constexpr std::array<int, kTabCount> kPageMarkers = {
    IDC_BASE_EARTH, IDC_SPEED_PERCENT, IDC_START_TEXT, IDC_COLOUR_TARGETS, IDC_FONT_FACES};

INT_PTR CALLBACK ReplicaProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message != WM_INITDIALOG) return FALSE;
  HWND tabs = GetDlgItem(dialog, IDC_SETTING_TABS);
  HIMAGELIST images = ImageList_Create(16, 16, ILC_MASK | ILC_COLOR4, kTabCount, 1);
  HICON icon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
  for (int i = 0; i < kTabCount; ++i) ImageList_ReplaceIcon(images, -1, icon);
  SendMessageW(tabs, TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
  for (int i = 0; i < kTabCount; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_PARAM;
    item.pszText = const_cast<char*>(kTabLabels[static_cast<size_t>(i)]);
    item.iImage = i;
    item.lParam = i;
    SendMessageA(tabs, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  return TRUE;
}

// The item rectangles of the settings dialog's tab strip, in its client coordinates.
const std::array<RECT, kTabCount>& MeasuredTabs() {
  static const std::array<RECT, kTabCount> measured = [] {
    std::array<RECT, kTabCount> rects{};
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    HMODULE module = LoadLibraryExW(ZelvaneProcess::ExePath().c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module) return rects;
    HRSRC found = FindResourceW(module, L"SettingBox", MAKEINTRESOURCEW(5));  // RT_DIALOG
    const void* data = found ? LockResource(LoadResource(module, found)) : nullptr;
    if (data) {
      // An extended template: version, signature, help id, extended style, then the style. A
      // hidden copy takes no activation from the program under test.
      std::vector<BYTE> copy(static_cast<const BYTE*>(data),
                             static_cast<const BYTE*>(data) + SizeofResource(module, found));
      DWORD style = 0;
      std::memcpy(&style, copy.data() + 12, sizeof style);
      style &= ~static_cast<DWORD>(WS_VISIBLE);
      std::memcpy(copy.data() + 12, &style, sizeof style);
      HWND replica = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                                reinterpret_cast<LPCDLGTEMPLATEW>(copy.data()),
                                                nullptr, ReplicaProc, 0);
      HWND tabs = GetDlgItem(replica, IDC_SETTING_TABS);
      for (int i = 0; i < kTabCount; ++i) {
        SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(&rects[static_cast<size_t>(i)]));
      }
      DestroyWindow(replica);
    }
    FreeLibrary(module);
    return rects;
  }();
  return measured;
}

}  // namespace

HWND OwnedDialog(HWND owner) {
  for (HWND dialog = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); dialog;
       dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr)) {
    if (IsWindowVisible(dialog) && GetWindow(dialog, GW_OWNER) == owner) return dialog;
  }
  return nullptr;
}

HWND OpenDialog(HWND clock, WORD command) {
  PostCommand(clock, command);
  HWND dialog = nullptr;
  // Keys go to the foreground window's thread, and only its key state sees Ctrl held; until the
  // dialog is in front, a key stroke or a click with Ctrl may go elsewhere.
  const bool shown = WaitUntil([&] {
    dialog = OwnedDialog(clock);
    return dialog != nullptr && GetForegroundWindow() == dialog;
  });
  return shown ? dialog : nullptr;
}

bool WaitDialogClosed(HWND clock) {
  return WaitUntil([&] { return OwnedDialog(clock) == nullptr && IsWindowEnabled(clock); });
}

HWND CurrentPage(HWND settingBox) {
  return FindWindowExW(settingBox, nullptr, L"#32770", nullptr);
}

HWND PageItem(HWND settingBox, int id) {
  HWND page = CurrentPage(settingBox);
  return page ? GetDlgItem(page, id) : nullptr;
}

int ShownPageTab(HWND settingBox) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    if (PageItem(settingBox, kPageMarkers[static_cast<size_t>(tab)])) return tab;
  }
  return -1;
}

std::wstring ControlText(HWND control) {
  std::array<wchar_t, 512> text{};
  const auto length =
      SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return std::wstring(text.data(), static_cast<size_t>(length > 0 ? length : 0));
}

LRESULT CheckState(HWND control) {
  return SendMessageW(control, BM_GETCHECK, 0, 0);
}

RECT TabRect(HWND settingBox, Tab tab) {
  RECT rect = MeasuredTabs()[static_cast<size_t>(tab)];
  HWND tabs = GetDlgItem(settingBox, IDC_SETTING_TABS);
  POINT origin{0, 0};
  ClientToScreen(tabs, &origin);
  OffsetRect(&rect, origin.x, origin.y);
  return rect;
}

bool SelectTab(HWND settingBox, Tab tab) {
  if (ShownPageTab(settingBox) == static_cast<int>(tab)) return true;
  const RECT rect = TabRect(settingBox, tab);
  ClickAt({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  return WaitUntil([&] { return ShownPageTab(settingBox) == static_cast<int>(tab); });
}

HWND OpenSettingsPage(HWND clock, Tab tab) {
  HWND dialog = OpenDialog(clock, IDM_SETTINGS);
  if (!dialog || !SelectTab(dialog, tab)) return nullptr;
  // The page's controls exist before its WM_INITDIALOG is through; the page shows only after
  // it, and a click that arrives earlier goes to whatever lies under the pointer then.
  if (!WaitUntil([&] { return IsWindowVisible(CurrentPage(dialog)) != FALSE; })) return nullptr;
  return dialog;
}

void ClickControl(HWND control) {
  ClickAt(CentreOf(control));
}

POINT ArrowPoint(HWND control, Arrow arrow) {
  RECT rect{};
  GetWindowRect(control, &rect);
  const int quarter = (rect.bottom - rect.top) / 4;
  return {(rect.left + rect.right) / 2,
          arrow == Arrow::Up ? rect.top + quarter : rect.bottom - 1 - quarter};
}

void ClickArrow(HWND control, Arrow arrow) {
  ClickAt(ArrowPoint(control, arrow));
}

}  // namespace e2e
