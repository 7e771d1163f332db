// The frame of every end-to-end test: a known store before the start, the program ended after.
#pragma once

#include <gtest/gtest.h>

#include "resources/resource_ids.h"
#include "tests/e2e/driver.h"
#include "tests/e2e/input.h"
#include "tests/e2e/screen.h"

namespace e2e {

inline constexpr DWORD kCaptionlessStyle = 0x80840000;  // WS_POPUP | WS_BORDER | WS_THICKFRAME
inline constexpr DWORD kTitledStyle = 0x00CF0000;       // WS_OVERLAPPEDWINDOW
inline constexpr DWORD kClockExStyle = 0x00000280;      // WS_EX_TOOLWINDOW | WS_EX_CLIENTEDGE

inline constexpr COLORREF kDefaultText0 = 0x00FFFFFF;
inline constexpr COLORREF kDefaultText1 = 0x0000FFFF;
inline constexpr COLORREF kDefaultBack = 0x00000000;

// The style bits that say which mode the window is in; the platform adds the rest.
inline DWORD ModeStyle(HWND window) {
  return Style(window) & ~(WS_VISIBLE | WS_CLIPSIBLINGS);
}
inline bool Topmost(HWND window) {
  return (ExStyle(window) & WS_EX_TOPMOST) != 0;
}

class ZelvaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CloseStrayWindows()) << "a clock window from before does not close";
    store::Clear();
  }
  // The pointer is left in the screen's corner, away from the windows of the tests that follow.
  void TearDown() override {
    app_.Stop();
    ParkPointer();
  }

  // Stores exactly `settings`, starts the program and waits for its window.
  HWND StartWith(const StoredSettings& settings) {
    settings.Apply();
    if (!app_.Start()) return nullptr;
    return app_.WaitForWindow();
  }

  // The clock window of the program started last.
  HWND Clock() const { return app_.Window(); }

  // Waits until the client area shows both clock lines in their colours.
  bool WaitPainted(HWND window, COLORREF text0, COLORREF text1) {
    return WaitUntil([&] {
      const Capture shot = CaptureClient(window);
      return shot.Count(text0) > 0 && shot.Count(text1) > 0;
    });
  }

  // Ends the program through its menu's "E&xit" and gives the exit code.
  std::optional<DWORD> ExitThroughMenu() {
    PostCommand(app_.Window(), IDM_EXIT);
    return app_.WaitForExit();
  }

  ZelvaneProcess app_;
};

}  // namespace e2e
