#include "app/clock_menu.h"

#include "app/click_gate.h"
#include "app/start_with_windows.h"
#include "app/tray_icon.h"
#include "app/window_modes.h"
#include "clock/clock_window.h"
#include "clock/desktop_look.h"
#include "clock/layered_window.h"
#include "dialogs/about_box.h"
#include "dialogs/late_libraries.h"
#include "dialogs/setting_box.h"
#include "resources/resource_ids.h"
#include "settings/clock_settings.h"
#include "win32/handle_owners.h"

namespace {
// "Zelvane", which opens the About box, is the popup menu's default item.
constexpr UINT kAboutPosition = 0;
// GetMenuState's answer for a command that the menu does not hold.
constexpr UINT kNoSuchItem = 0xFFFFFFFF;

// The submenu of popup that holds command, found by the command rather than by its place, so
// an item added before it moves nothing; none when no submenu holds it.
HMENU SubmenuHolding(HMENU popup, UINT command) {
  const int count = GetMenuItemCount(popup);
  for (int position = 0; position < count; ++position) {
    HMENU submenu = GetSubMenu(popup, position);
    if (submenu != nullptr && GetMenuState(submenu, command, MF_BYCOMMAND) != kNoSuchItem) {
      return submenu;
    }
  }
  return nullptr;
}

UINT CheckFor(std::uint16_t flag) {
  return flag != 0 ? MF_CHECKED : MF_UNCHECKED;
}

void ToggleTopWindow(HWND window) {
  Toggle(Settings.TopWindow);
  ApplyStacking(window);
}

void ToggleNonTitle(HWND window) {
  Toggle(Settings.NonTitle);
  ApplyFrameMode(window);
}

// The face is filled with the colour key while see-through, with BackColor otherwise.
void ToggleSeeThrough(HWND window) {
  Toggle(Settings.SeeThrough);
  ApplyBackColor(window);
  InvalidateRect(window, nullptr, TRUE);
}

// The outline is drawn only while see-through; the face is drawn again either way.
void ToggleOutline(HWND window) {
  Toggle(Settings.Outline);
  InvalidateRect(window, nullptr, TRUE);
}

void ToggleClickThrough(HWND window) {
  Toggle(Settings.ClickThrough);
  ApplyDesktopLook(window);
  UpdateClickGate(window);
}

void ToggleTrayIcon(HWND window) {
  Toggle(Settings.TrayIcon);
  if (Settings.TrayIcon != 0) {
    ShowTrayIcon(window);
  } else {
    RemoveTrayIcon(window);
  }
}

void OnOpacityCommand(HWND window, WORD command) {
  if (command < IDM_OPACITY_100) return;
  const auto opacity = OpacityOfItem(static_cast<unsigned>(command - IDM_OPACITY_100));
  if (opacity) SetOpacity(window, *opacity);
}

// The popup menu with its top-left corner at a screen point; a chosen command comes back as
// WM_COMMAND.
void ShowPopupMenuAt(HWND window, POINT screen) {
  {
    // Destroying the loaded menu destroys its submenu with it.
    const LoadedMenu menu(LoadMenuA(ModuleInstance, kPopupMenuName));
    HMENU popup = menu.Get() != nullptr ? GetSubMenu(menu.Get(), 0) : nullptr;
    if (popup != nullptr) {
      MarkPopupMenu(popup);
      TrackPopupMenu(popup, 0, screen.x, screen.y, 0, window, nullptr);
    }
  }
  UpdateWindow(window);
}
}  // namespace

void MarkPopupMenu(HMENU popup) {
  SetMenuDefaultItem(popup, kAboutPosition, TRUE);
  CheckMenuItem(popup, IDM_TOPWINDOW, MF_BYCOMMAND | CheckFor(Settings.TopWindow));
  CheckMenuItem(popup, IDM_NONTITLE, MF_BYCOMMAND | CheckFor(Settings.NonTitle));
  CheckMenuItem(popup, IDM_SEETHROUGH, MF_BYCOMMAND | CheckFor(Settings.SeeThrough));
  CheckMenuItem(popup, IDM_OUTLINE, MF_BYCOMMAND | CheckFor(Settings.Outline));
  CheckMenuItem(popup, IDM_CLICKTHROUGH, MF_BYCOMMAND | CheckFor(Settings.ClickThrough));
  CheckMenuItem(popup, IDM_TRAYICON, MF_BYCOMMAND | CheckFor(Settings.TrayIcon));
  CheckMenuItem(popup, IDM_STARTWITHWINDOWS, MF_BYCOMMAND | CheckFor(StartsWithWindows()));
  // An opacity between the steps, from a hand-edited store, checks none of them.
  HMENU opacity = SubmenuHolding(popup, IDM_OPACITY_100);
  const auto item = ItemOfOpacity(Settings.Opacity);
  if (opacity != nullptr && item) {
    CheckMenuRadioItem(opacity, IDM_OPACITY_100, IDM_OPACITY_40, IDM_OPACITY_100 + *item,
                       MF_BYCOMMAND);
  }
}

// The same menu at a client point.
void ShowPopupMenu(HWND window, POINT at) {
  ClientToScreen(window, &at);
  ShowPopupMenuAt(window, at);
}

// The icon's menu opens at the pointer. Its owner must be the foreground window, or the menu
// would not close when the user clicks elsewhere; the message after it lets the menu end
// cleanly (both as the shell's documentation asks).
void ShowTrayMenu(HWND window) {
  POINT pointer{};
  GetCursorPos(&pointer);
  SetForegroundWindow(window);
  ShowPopupMenuAt(window, pointer);
  PostMessageA(window, WM_NULL, 0, 0);
}

void OnMenuCommand(HWND window, WORD command) {
  switch (command) {
    // Both dialogs are modal to the clock window; what they return means nothing.
    case IDM_ABOUT:
      DialogBoxParamA(ModuleInstance, kAboutBoxTemplate, window, AboutBoxProc, 0);
      break;
    // Without the common controls the settings dialog cannot be made; the clock runs on.
    case IDM_SETTINGS:
      if (LoadCommonControls()) {
        DialogBoxParamA(ModuleInstance, kSettingBoxTemplate, window, SettingBoxProc, 0);
      }
      break;
    case IDM_EXIT:
      SendMessageA(window, WM_CLOSE, 0, 0);
      break;
    case IDM_TOPWINDOW:
      ToggleTopWindow(window);
      break;
    case IDM_NONTITLE:
      ToggleNonTitle(window);
      break;
    case IDM_SEETHROUGH:
      ToggleSeeThrough(window);
      break;
    case IDM_OUTLINE:
      ToggleOutline(window);
      break;
    case IDM_CLICKTHROUGH:
      ToggleClickThrough(window);
      break;
    case IDM_TRAYICON:
      ToggleTrayIcon(window);
      break;
    case IDM_STARTWITHWINDOWS:
      SetStartWithWindows(!StartsWithWindows());
      break;
    default:
      OnOpacityCommand(window, command);
      break;
  }
}

void SetOpacity(HWND window, std::uint32_t percent) {
  Settings.Opacity = percent;
  ApplyDesktopLook(window);
}
