#pragma once
// A fixture with a real clock window of the class "Zelvane" in the test's own process, opened by
// the program's own start-up from an empty settings key, so from the defaults; it is not shown
// and has no timers. Destroying the window saves the settings, so the key is removed again
// afterwards; programs that use the fixture are registered as REGISTRY tests.
#include <gtest/gtest.h>
#include <windows.h>

#include "app/start_up.h"
#include "clock/clock_window.h"
#include "clock/paint_clock.h"
#include "core/clock_ticks.h"
#include "settings/clock_settings.h"

// The clock's key under HKEY_CURRENT_USER.
inline constexpr const char* kClockSettingsKey = "Software\\Ostrafen\\Zelv";

class ClockWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    RegDeleteKeyA(HKEY_CURRENT_USER, kClockSettingsKey);
    // The class stays registered across the tests, as in the program: unregistering it would
    // let the system delete the background brush that the clock window owns.
    window_ = OpenClockWindow(GetModuleHandleA(nullptr));
    ASSERT_NE(window_, nullptr);
  }

  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);
    PumpMessages();
    QuitPosted();
    RegDeleteKeyA(HKEY_CURRENT_USER, kClockSettingsKey);
  }

  static void PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) continue;
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  static bool QuitPosted() {
    MSG message;
    return PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  }

  HWND window_ = nullptr;
};
