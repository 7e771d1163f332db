// Drives the real Zelvane.exe from outside, as a user and the system would: its registry
// store, its process, its window and what the screen shows of it.
#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;
using Millis = std::chrono::milliseconds;

inline constexpr Millis kPollInterval = 25ms;
// Generous, so that a loaded two-core machine still passes; a healthy run never waits this long.
inline constexpr Millis kDeadline = 15s;

// Polls `condition` until it holds or the deadline passes; returns its last result.
template <class Condition>
bool WaitUntil(Condition condition, Millis deadline = kDeadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return condition();
    Sleep(static_cast<DWORD>(kPollInterval.count()));
  }
}

// The clock's key under HKEY_CURRENT_USER, shared with the program through the prefix.
struct StoredValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  bool operator==(const StoredValue&) const = default;
};
using StoreContents = std::map<std::wstring, StoredValue>;

// A stored text up to its first zero, as read in the W form.
std::wstring TextOf(const StoredValue& value);

// Every value of a key under HKEY_CURRENT_USER; none when it does not exist.
StoreContents ReadKeyValues(const wchar_t* path);

namespace store {
void Clear();
void SetDword(const wchar_t* name, DWORD value);
void SetString(const wchar_t* name, const std::wstring& text);
void SetRaw(const wchar_t* name, const StoredValue& value);
StoreContents ReadAll();
std::optional<DWORD> Dword(const wchar_t* name);
// A stored text up to its first zero; nullopt when the value is absent or no text.
std::optional<std::wstring> Text(const wchar_t* name);
}  // namespace store

// Values to write before a start; only the named ones are stored, the rest stay absent.
struct StoredSettings {
  std::map<std::wstring, DWORD> numbers;
  std::optional<std::wstring> fontName;
  StoreContents raw = {};  // values of any type and size, written as they stand
  void Apply() const;
};

// One started copy of Zelvane.exe. The destructor ends it, so a failed test leaves nothing behind.
class ZelvaneProcess {
 public:
  ZelvaneProcess() = default;
  ZelvaneProcess(const ZelvaneProcess&) = delete;
  ZelvaneProcess& operator=(const ZelvaneProcess&) = delete;
  ~ZelvaneProcess() { Stop(); }

  static std::wstring ExePath();

  // Starts the program; false if CreateProcess fails.
  bool Start();
  // Waits until this process shows its window of the class "Zelvane"; null on timeout.
  HWND WaitForWindow(Millis deadline = kDeadline);
  // Waits for the process to end and gives its exit code; nullopt on timeout.
  std::optional<DWORD> WaitForExit(Millis deadline = kDeadline);
  // Asks the window to close, waits, and kills the process if it did not end.
  void Stop();

  HWND Window() const { return window_; }
  HANDLE Handle() const { return process_; }
  bool Running() const;

 private:
  HANDLE process_ = nullptr;
  DWORD processId_ = 0;
  HWND window_ = nullptr;
};

// The first visible top-level window of a class, of any process, or null. The platform keeps
// some hidden windows (menus, drop-down lists) for reuse, so visibility is what tells.
HWND VisibleWindowOfClass(const wchar_t* className);

// The popup menu on show (of any process), or null.
HWND ShownPopupMenu();

// Windows of the class "Zelvane" that exist right now, of any process.
std::vector<HWND> ZelvaneWindows();
// Closes any clock window left over from elsewhere so each test starts alone on the screen;
// false when one is still there at the deadline.
bool CloseStrayWindows();

DWORD Style(HWND window);
DWORD ExStyle(HWND window);
RECT WindowRect(HWND window);
std::wstring WindowText(HWND window);

// Sends a menu command the way the popup menu does: WM_COMMAND with the id in wParam.
void PostCommand(HWND window, WORD id);
void PostDoubleClick(HWND window, int x, int y);

}  // namespace e2e
