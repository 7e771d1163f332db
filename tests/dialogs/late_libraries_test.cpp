// The DLLs that the settings dialog loads when it first needs them: how a DLL is loaded and
// prepared once, and what the program does when one cannot be had. A missing DLL is played by
// a file name that the system folder does not hold.
#include "dialogs/late_libraries.h"

#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <shlobj.h>
#include <winver.h>

#include "resources/resource_ids.h"
#include "tests/support/clock_window_test.h"

namespace {

constexpr const char* kMissingDll = "zelvane-missing.dll";

TEST(LateLibraryTest, ADllIsLoadedOnceFromTheSystemFolderAndGivesItsExports) {
  LateLibrary version("version.dll");
  const HMODULE module = version.Load();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(version.Load(), module);

  char path[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameA(module, path, MAX_PATH), 0u);
  char system[MAX_PATH] = {};
  const UINT length = GetSystemDirectoryA(system, MAX_PATH);
  EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, path, static_cast<int>(length),
                           system, static_cast<int>(length)),
            CSTR_EQUAL)
      << path;

  using Size = decltype(GetFileVersionInfoSizeA);
  EXPECT_EQ(reinterpret_cast<void (*)()>(version.Find<Size>("GetFileVersionInfoSizeA")),
            reinterpret_cast<void (*)()>(GetProcAddress(module, "GetFileVersionInfoSizeA")));
  EXPECT_EQ(version.Find<Size>("NoSuchFunction"), nullptr);
}

TEST(LateLibraryTest, AMissingDllGivesNoModuleAndNoExports) {
  LateLibrary missing(kMissingDll);
  EXPECT_EQ(missing.Load(), nullptr);
  EXPECT_EQ(missing.Find<decltype(GetFileVersionInfoSizeA)>("GetFileVersionInfoSizeA"), nullptr);
}

// The program's own two DLLs, as a missing file, for the length of one test. The common
// controls' classes are registered before, so only the program's own check can keep a
// settings dialog from opening.
class WithoutTheDlls : public ClockWindowTest {
 protected:
  void SetUp() override {
    ClockWindowTest::SetUp();
    ASSERT_TRUE(LoadCommonControls());
    CommonControlsDll = LateLibrary(kMissingDll);
    ShellDll = LateLibrary(kMissingDll);
  }
  void TearDown() override {
    CommonControlsDll = commonControls_;
    ShellDll = shell_;
    ClockWindowTest::TearDown();
  }

 private:
  const LateLibrary commonControls_ = CommonControlsDll;
  const LateLibrary shell_ = ShellDll;
};

bool DialogShown = false;

// Ends whatever dialog the menu command opened, so that a faulty program cannot hold the test
// in its modal loop.
void CALLBACK EndShownDialog(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = FindWindowA("#32770", nullptr);
  if (dialog == nullptr || GetWindowThreadProcessId(dialog, nullptr) != GetCurrentThreadId()) {
    return;
  }
  DialogShown = true;
  EndDialog(dialog, IDOK);
}

TEST_F(WithoutTheDlls, TheSettingsDialogDoesNotOpenAndTheClockRunsOn) {
  ShowWindow(window_, SW_SHOWNOACTIVATE);
  DialogShown = false;
  const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, EndShownDialog);
  SendMessageA(window_, WM_COMMAND, IDM_SETTINGS, 0);
  PumpMessages();
  KillTimer(nullptr, timer);
  EXPECT_FALSE(DialogShown);
  EXPECT_FALSE(LoadCommonControls());
  // A modal dialog disables its owner while it runs; the clock takes input as before.
  ASSERT_TRUE(IsWindow(window_));
  EXPECT_TRUE(IsWindowEnabled(window_));
  EXPECT_TRUE(IsWindowVisible(window_));
  ASSERT_TRUE(StartRefreshTimers(window_));
  MSG tick{};
  EXPECT_GT(GetMessageA(&tick, window_, WM_TIMER, WM_TIMER), 0);
  DispatchMessageA(&tick);
}

TEST_F(WithoutTheDlls, TheCallsIntoThemDoNothing) {
  EXPECT_EQ(CreateImageList(16, 16, ILC_MASK | ILC_COLOR4, 2, 1), nullptr);
  EXPECT_EQ(ReplaceImageListIcon(nullptr, -1, nullptr), -1);
  DestroyImageList(nullptr);

  // The list of dropped files is left as it was, to the system.
  HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + 2);
  static_cast<DROPFILES*>(GlobalLock(drop))->pFiles = sizeof(DROPFILES);
  GlobalUnlock(drop);
  FinishDrop(static_cast<HDROP>(drop));
  EXPECT_NE(GlobalFlags(drop), GMEM_INVALID_HANDLE);
  GlobalFree(drop);
}

}  // namespace
