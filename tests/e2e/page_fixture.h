// The frame of the tests of one settings page: the clock started from a known store, the
// settings dialog opened on the page, and the dialog ended the way a user ends it.
#pragma once

#include "tests/e2e/accessible.h"
#include "tests/e2e/controls.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/input.h"

namespace e2e {

// A store that holds these numbers and nothing else.
inline StoredSettings WithNumbers(std::map<std::wstring, DWORD> numbers) {
  StoredSettings settings;
  settings.numbers = std::move(numbers);
  return settings;
}

class SettingsPageTest : public ZelvaneTest {
 protected:
  // Stores exactly `settings`, starts the clock, waits for its first paint and opens the
  // settings dialog on `tab`; false when any of it fails.
  bool StartOnPage(const StoredSettings& settings, Tab tab) {
    if (!StartWith(settings) || !WaitUntil([&] { return CaptureClient(Clock()).Width() > 0; }))
      return false;
    return Reopen(tab);
  }

  // Opens the settings dialog again and shows `tab`.
  bool Reopen(Tab tab) {
    dialog_ = OpenSettingsPage(Clock(), tab);
    return dialog_ != nullptr;
  }

  HWND Item(int id) const { return PageItem(dialog_, id); }

  // What a screen reader is told the tab strip is called (the caller is in a COM apartment).
  std::wstring StripName() const {
    return ClientObject(GetDlgItem(dialog_, IDC_SETTING_TABS)).Name().value_or(L"<none>");
  }

  // Clicks OK or Cancel and waits until the dialog has gone.
  bool CloseWith(int button) {
    ClickAt(CentreOf(GetDlgItem(dialog_, button)));
    return WaitDialogClosed(Clock());
  }

  // Clicks a push button or check box of the page.
  void Click(int id) { ClickAt(CentreOf(Item(id))); }

  HWND dialog_ = nullptr;
};

}  // namespace e2e
