// What the running program has loaded: a clock that runs all day carries the DLLs of its
// settings dialog only once that dialog has been opened.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/page_fixture.h"

namespace e2e {
namespace {

using LoadedDllsTest = ZelvaneTest;

// The file names of the modules loaded in a process, in lower case.
std::set<std::wstring> LoadedDlls(HANDLE process) {
  std::vector<HMODULE> modules(512);
  DWORD needed = 0;
  if (!EnumProcessModules(process, modules.data(),
                          static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &needed)) {
    return {};
  }
  modules.resize(std::min<size_t>(modules.size(), needed / sizeof(HMODULE)));
  std::set<std::wstring> names;
  for (HMODULE module : modules) {
    wchar_t name[MAX_PATH] = {};
    if (GetModuleBaseNameW(process, module, name, MAX_PATH) == 0) continue;
    std::wstring lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), towlower);
    names.insert(lower);
  }
  return names;
}

TEST_F(LoadedDllsTest, TheCommonControlsComeWithTheFirstSettingsDialogAndTheShellNever) {
  // The clock without its icon in the notification area, which needs the shell.
  HWND clock = StartWith(WithNumbers({{L"TrayIcon", 0}}));
  ASSERT_NE(clock, nullptr);
  ASSERT_TRUE(WaitPainted(clock, kDefaultText0, kDefaultText1));
  std::set<std::wstring> loaded = LoadedDlls(app_.Handle());
  ASSERT_TRUE(loaded.count(L"zelvane.exe") && loaded.count(L"user32.dll")) << "no module list";
  EXPECT_FALSE(loaded.count(L"comctl32.dll")) << "at start-up";
  EXPECT_FALSE(loaded.count(L"shell32.dll")) << "at start-up";

  HWND about = OpenDialog(clock, IDM_ABOUT);
  ASSERT_NE(about, nullptr);
  loaded = LoadedDlls(app_.Handle());
  EXPECT_FALSE(loaded.count(L"comctl32.dll")) << "with the About box";
  PostMessageW(about, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitDialogClosed(clock));

  HWND settings = OpenDialog(clock, IDM_SETTINGS);
  ASSERT_NE(settings, nullptr);
  loaded = LoadedDlls(app_.Handle());
  EXPECT_TRUE(loaded.count(L"comctl32.dll")) << "with the settings dialog";
  // Only a dropped file needs it.
  EXPECT_FALSE(loaded.count(L"shell32.dll")) << "with the settings dialog";
  PostMessageW(settings, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitDialogClosed(clock));
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

TEST_F(LoadedDllsTest, TheShellComesWithTheIconAndTheCommonControlsDoNot) {
  HWND clock = StartWith({});
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return LoadedDlls(app_.Handle()).count(L"shell32.dll") > 0; }));
  EXPECT_FALSE(LoadedDlls(app_.Handle()).count(L"comctl32.dll"));
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

}  // namespace
}  // namespace e2e
