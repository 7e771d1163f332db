// The dialogs of the clock window, opened, worked and closed many times over in this process,
// through the popup menu's commands and the real modal loops: every opening, every closing and
// every page switch of the settings dialog must give back each GDI and USER object it made.
// The pages are found by the settings dialog's own table, so each page is covered whatever it
// holds.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "dialogs/setting_box.h"
#include "dialogs/setting_pages.h"
#include "resources/resource_ids.h"
#include "tests/support/clock_window_test.h"
#include "tests/support/object_count.h"

namespace {

using namespace std::chrono_literals;

// Each opening is closed by one of the three ways in turn. A page switch costs tens of
// milliseconds under Wine, an opening of the settings dialog six of them. Since the counts are
// exact, a few dozen repetitions show an object left by each one as plainly as thousands.
constexpr int kAboutOpenings = 30;
constexpr int kSettingOpenings = 15;
constexpr int kSwitchesPerPage = 20;  // onto each page, each destroying and making it anew

// The page procedures in tab order, to tell which page is on show.
constexpr DLGPROC kPageProcedures[kPageCount] = {ComDlgProc, SpeedDlgProc, TimeAdjProc,
                                                 ColorDlgProc, FontDlgProc};

// What the test does with a dialog while its modal loop runs. It is called from a timer of
// that loop once the dialog is up, and must end the dialog.
std::function<void(HWND)> InDialog;
bool DialogScripted = false;
std::chrono::steady_clock::time_point ScriptedAt;

BOOL CALLBACK FindOwnedDialog(HWND window, LPARAM result) {
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (std::string(className) != "#32770" || !IsWindowVisible(window) ||
      GetWindow(window, GW_OWNER) != MainWindow) {
    return TRUE;
  }
  *reinterpret_cast<HWND*>(result) = window;
  return FALSE;
}

// The visible dialog that the clock window owns, or none.
HWND OwnedDialog() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindOwnedDialog, reinterpret_cast<LPARAM>(&found));
  return found;
}

void CALLBACK OnDialogTimer(HWND, UINT, UINT_PTR, DWORD) {
  HWND dialog = OwnedDialog();
  if (dialog == nullptr) return;
  if (!DialogScripted) {
    DialogScripted = true;
    ScriptedAt = std::chrono::steady_clock::now();
    InDialog(dialog);
  } else if (std::chrono::steady_clock::now() - ScriptedAt > 60s) {
    // A dialog that does not end as asked would hold the test forever; a minute leaves a loaded
    // machine all the time it needs.
    ADD_FAILURE() << "the dialog did not close";
    EndDialog(dialog, IDOK);
  }
}

// Every control drawn at once, so that the colour messages and the controls' own drawing run.
void Redraw(HWND dialog) {
  RedrawWindow(dialog, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

// The settings dialog's page on show; the test fails unless there is exactly one.
HWND OnlyPage(HWND dialog) {
  HWND page = FindWindowExA(dialog, nullptr, "#32770", nullptr);
  EXPECT_NE(page, nullptr) << "no page on show";
  EXPECT_EQ(page != nullptr ? FindWindowExA(dialog, page, "#32770", nullptr) : nullptr, nullptr)
      << "an old page is still there";
  return page;
}

// A tab switch as the tab strip makes it: the selection, then its notification.
void SwitchTo(HWND dialog, int tab) {
  HWND tabs = GetDlgItem(dialog, IDC_SETTING_TABS);
  SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
  NMHDR notice{tabs, IDC_SETTING_TABS, static_cast<UINT>(TCN_SELCHANGE)};
  SendMessageA(dialog, WM_NOTIFY, IDC_SETTING_TABS, reinterpret_cast<LPARAM>(&notice));
  Redraw(dialog);
  HWND page = OnlyPage(dialog);
  if (page == nullptr) return;
  EXPECT_EQ(reinterpret_cast<DLGPROC>(GetWindowLongPtrA(page, DWLP_DLGPROC)), kPageProcedures[tab])
      << "tab " << tab;
}

// The three ways a dialog ends: OK and Cancel (its button, the Escape key) as commands, and
// the caption's close box.
void (*const kClosings[])(HWND dialog) = {
    [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); },
    [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); },
    [](HWND dialog) { PostMessageA(dialog, WM_CLOSE, 0, 0); },
};

class DialogObjectsTest : public ClockWindowTest {
 protected:
  void SetUp() override {
    ClockWindowTest::SetUp();
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    UpdateWindow(window_);
  }

  // Opens a dialog by the popup menu's command and runs its modal loop until inDialog ends it.
  void RunDialog(WORD command, std::function<void(HWND)> inDialog) {
    InDialog = std::move(inDialog);
    DialogScripted = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnDialogTimer);
    SendMessageA(window_, WM_COMMAND, command, 0);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(DialogScripted) << "command " << command << " showed no dialog";
    EXPECT_EQ(OwnedDialog(), nullptr);
  }

  void OpenAboutBox(int opening) {
    RunDialog(IDM_ABOUT, [opening](HWND dialog) {
      Redraw(dialog);
      kClosings[opening % 3](dialog);
    });
  }

  // Each opening shows the tab chosen last, switches to each tab in turn back to that one, and
  // then to the next, where the following opening starts.
  void OpenSettingBox(int opening) {
    RunDialog(IDM_SETTINGS, [opening](HWND dialog) {
      Redraw(dialog);
      const int first = SelectedTab;
      for (int step = 1; step <= kPageCount; ++step) SwitchTo(dialog, (first + step) % kPageCount);
      SwitchTo(dialog, (first + 1) % kPageCount);
      kClosings[opening % 3](dialog);
    });
  }
};

// The objects alive since it was made, or since its last count. Counting the USER objects takes
// seconds under Wine, so the counts within one opening leave them out.
struct Counted {
  explicit Counted(bool withUser = true)
      : Before{objects::GdiHeadroom(), withUser ? objects::UserHeadroom() : 0} {}
  objects::Headroom Before;
  void Expect(const char* what, bool withUser) {
    const objects::Headroom after{objects::GdiHeadroom(),
                                  withUser ? objects::UserHeadroom() : Before.User};
    EXPECT_EQ(Before.Gdi - after.Gdi, 0) << "GDI objects left alive by " << what;
    EXPECT_EQ(Before.User - after.User, 0) << "USER objects left alive by " << what;
    if (withUser) {
      std::printf("%s: %d GDI and %d USER objects left alive\n", what, Before.Gdi - after.Gdi,
                  Before.User - after.User);
    } else {
      std::printf("%s: %d GDI objects left alive\n", what, Before.Gdi - after.Gdi);
    }
    Before = after;
  }
};

TEST_F(DialogObjectsTest, OpeningsClosingsAndPageSwitchesGiveBackEveryObject) {
  // What the platform sets up for the first dialog and the first page of each kind, and what
  // the program makes once for the run (the tab images), are there before the counts.
  OpenAboutBox(0);
  for (int opening = 0; opening < kPageCount; ++opening) OpenSettingBox(opening);
  ASSERT_FALSE(HasFailure());

  Counted counted;
  ASSERT_LT(counted.Before.Gdi, objects::kCountCeiling) << "no GDI limit to count against";
  ASSERT_LT(counted.Before.User, objects::kCountCeiling) << "no USER limit to count against";

  for (int opening = 0; opening < kAboutOpenings; ++opening) OpenAboutBox(opening);
  counted.Expect("the About box's openings", true);

  for (int opening = 0; opening < kSettingOpenings; ++opening) OpenSettingBox(opening);
  counted.Expect("the settings dialog's openings and their page switches", true);

  // Page by page, within one opening: switching to the tab on show makes its page anew. (A
  // switch between two pages may change the count: each page holds objects of its own.)
  RunDialog(IDM_SETTINGS, [](HWND dialog) {
    for (int tab = 0; tab < kPageCount; ++tab) {
      SwitchTo(dialog, tab);
      Counted onPage(false);
      for (int i = 0; i < kSwitchesPerPage; ++i) SwitchTo(dialog, tab);
      onPage.Expect((std::to_string(kSwitchesPerPage) + " switches onto tab " +
                     std::to_string(tab) + ", each making its page anew")
                        .c_str(),
                    false);
    }
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  counted.Expect("one opening with the page switches of every tab", true);
}

}  // namespace
