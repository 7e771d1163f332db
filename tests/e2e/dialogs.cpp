#include "tests/e2e/dialogs.h"

#include <array>

#include "resources/resource_ids.h"
#include "tests/e2e/controls.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/input.h"

namespace e2e {
namespace {

// A control that only the page of each tab has.
constexpr std::array<int, kTabCount> kPageMarkers = {
    IDC_BASE_EARTH, IDC_SPEED_PERCENT, IDC_START_TEXT, IDC_COLOUR_TARGETS, IDC_FONT_FACES};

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
  HWND tabs = GetDlgItem(settingBox, IDC_SETTING_TABS);
  RECT rect = TabItemRect(tabs, static_cast<int>(tab));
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
