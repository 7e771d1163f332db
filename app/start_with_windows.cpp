#include "app/start_with_windows.h"

#include <windows.h>

#include <iterator>
#include <string_view>

#include "settings/run_value.h"
#include "win32/handle_owners.h"

namespace {
using RegistryKey = OwnedHandle<HKEY, RegCloseKey>;

// Room for a path of the longest form GetModuleFileNameW gives, its quotes and its zero.
constexpr DWORD kPathSize = 1024;

// This program's full path; empty when it does not fit.
std::wstring_view ProgramPath(wchar_t (&path)[kPathSize]) {
  const DWORD length = GetModuleFileNameW(nullptr, path, kPathSize);
  // A path that fills the buffer may have been cut.
  if (length == 0 || length >= kPathSize) return {};
  return {path, length};
}

RegistryKey OpenRunKey(REGSAM access) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKeyPath, 0, access, &key) != ERROR_SUCCESS) {
    key = nullptr;
  }
  return RegistryKey(key);
}

bool SamePath(std::wstring_view a, std::wstring_view b) {
  return !a.empty() && CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                            static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool RunValueNamesThisProgram(HKEY key) {
  // The stored text is outside input: of any type and size, with or without its zero.
  wchar_t stored[kPathSize] = {};
  DWORD type = REG_NONE;
  DWORD size = sizeof stored - sizeof(wchar_t);  // a zero always stays after what is read
  if (RegQueryValueExW(key, kRunValueName, nullptr, &type, reinterpret_cast<BYTE*>(stored),
                       &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return false;
  }
  const std::wstring_view text(stored, wcsnlen(stored, size / sizeof(wchar_t)));
  wchar_t named[kPathSize];
  const std::size_t length = PathOfRunText(text, named);
  wchar_t self[kPathSize];
  return SamePath({named, length}, ProgramPath(self));
}
}  // namespace

bool StartsWithWindows() {
  const RegistryKey key = OpenRunKey(KEY_QUERY_VALUE);
  return key.Get() != nullptr && RunValueNamesThisProgram(key.Get());
}

void SetStartWithWindows(bool on) {
  if (!on) {
    const RegistryKey key = OpenRunKey(KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (key.Get() != nullptr && RunValueNamesThisProgram(key.Get())) {
      RegDeleteValueW(key.Get(), kRunValueName);
    }
    return;
  }
  wchar_t self[kPathSize];
  wchar_t text[kPathSize + 2];
  const std::wstring_view path = ProgramPath(self);
  if (path.empty() || !RunTextOfPath(path, text, std::size(text))) return;
  HKEY created = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kRunKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_SET_VALUE, nullptr, &created, nullptr) != ERROR_SUCCESS) {
    return;
  }
  const RegistryKey key(created);
  const auto bytes = static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t));
  RegSetValueExW(key.Get(), kRunValueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes);
}
