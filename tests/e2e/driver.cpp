/*
 * Writes and reads the clock's registry values, starts and ends one copy of the program, and finds
 * and messages its windows, all through calls that work from another process. The store functions
 * share one key path; each opens the key for its own call, so nothing is cached and a read sees
 * what the program last wrote. ZelvaneProcess goes from Start to WaitForWindow to Stop, and the
 * handle, process id and window it keeps are valid only in between. Settings have to be applied
 * before Start for the program to find them as it loads.
 */
#include "tests/e2e/driver.h"

#include <array>
#include <cstring>

#include "settings/registry_key.h"

namespace e2e {
namespace {

constexpr wchar_t kKeyPath[] = L"Software\\Ostrafen\\Zelv";
constexpr wchar_t kClassName[] = L"Zelvane";

// The key, created if need be; closed when the owner goes.
OwnedKey CreatedKey() {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return OwnedKey();
  }
  return OwnedKey(key);
}

}  // namespace

// Works with or without a stored terminator: with no zero, find gives npos and substr keeps the
// whole text. An odd last byte is dropped by the division, so 5 bytes give 2 characters.
std::wstring TextOf(const StoredValue& value) {
  std::wstring text(value.data.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), value.data.data(), text.size() * sizeof(wchar_t));
  return text.substr(0, text.find(L'\0'));
}

StoreContents ReadKeyValues(const wchar_t* path) {
  StoreContents contents;
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_READ, &opened) != ERROR_SUCCESS) {
    return contents;
  }
  const OwnedKey key(opened);
  for (DWORD index = 0;; ++index) {
    std::array<wchar_t, 256> name{};
    // Both lengths are reset each round because the call overwrites them: nameLength goes in as
    // the room in characters and comes back as the name's length without its zero.
    DWORD nameLength = static_cast<DWORD>(name.size());
    std::vector<BYTE> data(4096);
    DWORD size = static_cast<DWORD>(data.size());
    DWORD type = REG_NONE;
    if (RegEnumValueW(key.Get(), index, name.data(), &nameLength, nullptr, &type, data.data(),
                      &size) != ERROR_SUCCESS) {
      break;
    }
    data.resize(size);
    contents[std::wstring(name.data(), nameLength)] = StoredValue{type, std::move(data)};
  }
  return contents;
}

namespace store {

void Clear() {
  // Deletes the key itself with all below it, so ReadAll then finds no key and returns an empty
  // map. A key that is already absent needs no handling.
  RegDeleteTreeW(HKEY_CURRENT_USER, kKeyPath);
}

void SetDword(const wchar_t* name, DWORD value) {
  const OwnedKey key = CreatedKey();
  RegSetValueExW(key.Get(), name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                 sizeof value);
}

void SetString(const wchar_t* name, const std::wstring& text) {
  // Written as the program writes it: the characters alone, no terminating zero.
  const OwnedKey key = CreatedKey();
  // The size is in bytes: the 15 characters of "Liberation Sans" are stored as 30.
  RegSetValueExW(key.Get(), name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                 static_cast<DWORD>(text.size() * sizeof(wchar_t)));
}

void SetRaw(const wchar_t* name, const StoredValue& value) {
  const OwnedKey key = CreatedKey();
  RegSetValueExW(key.Get(), name, 0, value.type, value.data.data(),
                 static_cast<DWORD>(value.data.size()));
}

StoreContents ReadAll() {
  return ReadKeyValues(kKeyPath);
}

std::optional<DWORD> Dword(const wchar_t* name) {
  const StoreContents contents = ReadAll();
  const auto found = contents.find(name);
  // The size is checked along with the type, since a REG_DWORD can be stored with any number of
  // bytes and the copy below reads exactly four.
  if (found == contents.end() || found->second.type != REG_DWORD ||
      found->second.data.size() != sizeof(DWORD)) {
    return std::nullopt;
  }
  DWORD value = 0;
  memcpy(&value, found->second.data.data(), sizeof value);
  return value;
}

std::optional<std::wstring> Text(const wchar_t* name) {
  const StoreContents contents = ReadAll();
  const auto found = contents.find(name);
  if (found == contents.end() || found->second.type != REG_SZ) return std::nullopt;
  return TextOf(found->second);
}

}  // namespace store

void StoredSettings::Apply() const {
  // Clearing first is what keeps unnamed values absent. The raw values go last, so one with the
  // same name as a number or as FontName replaces it.
  store::Clear();
  for (const auto& [name, value] : numbers) store::SetDword(name.c_str(), value);
  if (fontName) store::SetString(L"FontName", *fontName);
  for (const auto& [name, value] : raw) store::SetRaw(name.c_str(), value);
}

// The program beside this test program, unless ZELVANE_EXE names another copy of it (the test of
// the package starts the one unzipped from the download).
std::wstring ZelvaneProcess::ExePath() {
  std::array<wchar_t, MAX_PATH> given{};
  const DWORD givenLength =
      GetEnvironmentVariableW(L"ZELVANE_EXE", given.data(), static_cast<DWORD>(given.size()));
  // The call returns 0 for an unset variable and the needed size, at least that of the buffer, for
  // a path that does not fit; both fall through to the neighbouring program.
  if (givenLength > 0 && givenLength < given.size()) return std::wstring(given.data(), givenLength);
  std::array<wchar_t, MAX_PATH> path{};
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  std::wstring self(path.data(), length);
  // Keeps the folder with its last separator: C:\t\tests.exe gives C:\t\Zelvane.exe.
  return self.substr(0, self.find_last_of(L"\\/") + 1) + L"Zelvane.exe";
}

bool ZelvaneProcess::Start() {
  // Ends an earlier copy first, because its handle would otherwise be overwritten below and never
  // closed.
  Stop();
  // The quotes keep a path with spaces in one piece. The string is a local, writable one because
  // CreateProcessW may modify the command line it is given.
  std::wstring commandLine = L"\"" + ExePath() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION info{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &info)) {
    return false;
  }
  CloseHandle(info.hThread);
  process_ = info.hProcess;
  processId_ = info.dwProcessId;
  return true;
}

HWND ZelvaneProcess::WaitForWindow(Millis deadline) {
  WaitUntil(
      [&] {
        for (HWND window : ZelvaneWindows()) {
          DWORD owner = 0;
          GetWindowThreadProcessId(window, &owner);
          // The class alone is not enough, as another copy may be running; the process id ties the
          // window to this one.
          if (owner == processId_ && IsWindowVisible(window)) {
            window_ = window;
            return true;
          }
        }
        return false;
      },
      deadline);
  return window_;
}

std::optional<DWORD> ZelvaneProcess::WaitForExit(Millis deadline) {
  if (!process_) return std::nullopt;
  if (WaitForSingleObject(process_, static_cast<DWORD>(deadline.count())) != WAIT_OBJECT_0) {
    return std::nullopt;
  }
  DWORD code = 0;
  // The code can still be read after the process has ended because process_ stays open until Stop.
  GetExitCodeProcess(process_, &code);
  return code;
}

bool ZelvaneProcess::Running() const {
  // A wait of zero only asks: a timeout means the process has not ended yet.
  return process_ && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

void ZelvaneProcess::Stop() {
  if (!process_) return;
  if (Running()) {
    if (window_ && IsWindow(window_)) PostMessageW(window_, WM_CLOSE, 0, 0);
    // Without a known window nothing was posted, yet the process still gets these five seconds to
    // end by itself.
    if (WaitForSingleObject(process_, 5000) != WAIT_OBJECT_0) {
      TerminateProcess(process_, 1);
      // TerminateProcess returns before the process is gone, so this waits for the actual end.
      WaitForSingleObject(process_, 5000);
    }
  }
  CloseHandle(process_);
  // The cleared fields make a second Stop return at once, as when the destructor follows a test's
  // own call, and let the next WaitForWindow start from null.
  process_ = nullptr;
  processId_ = 0;
  window_ = nullptr;
}

HWND VisibleWindowOfClass(const wchar_t* className) {
  for (HWND window = FindWindowExW(nullptr, nullptr, className, nullptr); window;
       window = FindWindowExW(nullptr, window, className, nullptr)) {
    if (IsWindowVisible(window)) return window;
  }
  return nullptr;
}

HWND ShownPopupMenu() {
  // #32768 is the system's window class for menus.
  return VisibleWindowOfClass(L"#32768");
}

std::vector<HWND> ZelvaneWindows() {
  std::vector<HWND> windows;
  for (HWND window = FindWindowExW(nullptr, nullptr, kClassName, nullptr); window;
       window = FindWindowExW(nullptr, window, kClassName, nullptr)) {
    windows.push_back(window);
  }
  return windows;
}

bool CloseStrayWindows() {
  // The loop runs over a finished list, so a window that closes meanwhile cannot break the search,
  // which continues from the previous window.
  for (HWND window : ZelvaneWindows()) PostMessageW(window, WM_CLOSE, 0, 0);
  return WaitUntil([] { return ZelvaneWindows().empty(); });
}

DWORD Style(HWND window) {
  // The cast makes the signed result comparable with unsigned masks, as WS_POPUP is the top bit.
  return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}
DWORD ExStyle(HWND window) {
  return static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
}

RECT WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

std::wstring WindowText(HWND window) {
  std::array<wchar_t, 256> text{};
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  return std::wstring(text.data(), static_cast<size_t>(length > 0 ? length : 0));
}

void PostCommand(HWND window, WORD id) {
  PostMessageW(window, WM_COMMAND, id, 0);
}

void PostDoubleClick(HWND window, int x, int y) {
  // The position is in client coordinates, x in the low word and y in the high one: (10, 20)
  // becomes 0x0014000A.
  PostMessageW(window, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
}

}  // namespace e2e
