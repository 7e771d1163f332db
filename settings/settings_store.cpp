/*
 * Connects the rules of load_rules to the registry. Loading and saving each open the key once,
 * wrap its handle in a small reader or writer, and let LoadFields or StoreFields carry the values
 * to or from the global Settings. Reads go through a fixed local buffer and QueryResult, so
 * missing, failed and oversized values all end as the default.
 */
#include "settings/settings_store.h"

#include <algorithm>

#include "core/bounded_text.h"
#include "core/clock_ticks.h"
#include "settings/clock_settings.h"
#include "settings/load_rules.h"
#include "settings/registry_key.h"

namespace {

// The joined path takes 22 characters and a zero; a longer parent or name must still fit here.
constexpr std::size_t kKeyPathSize = 64;

void FormatKeyPath(char (&path)[kKeyPathSize]) {
  BoundedText(path, sizeof path).Append(kSettingsKeyParent).Append("\\").Append(kSettingsKeyName);
}

// The settings key if it can be opened, or none (the first run, or any error).
OwnedKey OpenSettingsKey() {
  char path[kKeyPathSize];
  FormatKeyPath(path);
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) {
    return OwnedKey();
  }
  return OwnedKey(key);
}

// The settings key, created if need be, or none when it can be neither opened nor created.
OwnedKey CreateSettingsKey() {
  char path[kKeyPathSize];
  FormatKeyPath(path);
  HKEY key = nullptr;
  DWORD disposition = 0;
  // This call also opens a key that already exists, so first and later saves take the same path.
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                      nullptr, &key, &disposition) != ERROR_SUCCESS) {
    return OwnedKey();
  }
  return OwnedKey(key);
}

// Borrows the handle: the OwnedKey in LoadSettings must outlive the reader, which never closes it.
class RegistryReader final : public SettingsReader {
 public:
  explicit RegistryReader(HKEY key) : key_(key) {}
  std::uint32_t ReadNumber(const char* name, std::uint32_t defaultValue) override {
    return ReadDword(key_, name, defaultValue);
  }
  void ReadText(const char* name, std::string_view defaultText,
                std::span<char> destination) override {
    ReadString(key_, name, defaultText, destination);
  }

 private:
  HKEY key_;
};

class RegistryWriter final : public SettingsWriter {
 public:
  explicit RegistryWriter(HKEY key) : key_(key) {}
  void WriteNumber(const char* name, std::uint32_t value) override {
    // The status is dropped, so one failed write does not keep StoreFields from the remaining
    // values.
    WriteDword(key_, name, value);
  }
  void WriteText(const char* name, std::string_view text) override {
    WriteString(key_, name, text);
  }

 private:
  HKEY key_;
};

// What one query left in the buffer, clamped to it whatever size the platform reports.
StoredBytes QueryResult(LONG status, const BYTE* buffer, DWORD size, std::size_t capacity) {
  // A value larger than the buffer fails with ERROR_MORE_DATA; size then tells the stored length,
  // not what was filled, so neither is used.
  if (status != ERROR_SUCCESS) return {};
  return {true, {buffer, std::min<std::size_t>(size, capacity)}};
}

}  // namespace

void LoadSettings() {
  ClockTicks now = 0;
  CurrentTicks(now);
  const OwnedKey key = OpenSettingsKey();
  if (key.Get() != nullptr) {
    RegistryReader reader(key.Get());
    LoadFields(reader, now, Settings);
  } else {
    // The same rules run with every value missing, so Settings is complete even without a key.
    EmptySettingsStore empty;
    LoadFields(empty, now, Settings);
  }
}

void SaveSettings() {
  const OwnedKey key = CreateSettingsKey();
  if (key.Get() == nullptr) return;
  RegistryWriter writer(key.Get());
  StoreFields(Settings, writer);
}

std::uint32_t ReadDword(HKEY key, const char* name, std::uint32_t defaultValue) {
  // Only the bytes that came back count; ReadDwordRule lays them over the default.
  BYTE buffer[kDwordBufferSize] = {};
  DWORD type = 0;
  // Goes in as the room available and comes back as the bytes stored: 34 12 over a default of
  // 0xAABBCCDD gives 0xAABB1234.
  DWORD size = sizeof buffer;
  const LONG status = RegQueryValueExA(key, name, nullptr, &type, buffer, &size);
  return ReadDwordRule(QueryResult(status, buffer, size, sizeof buffer), defaultValue);
}

void ReadString(HKEY key, const char* name, std::string_view defaultText,
                std::span<char> destination) {
  // The zero-filled buffer ends a stored text that carries no terminating zero.
  BYTE buffer[kStringBufferSize] = {};
  DWORD type = 0;
  DWORD size = sizeof buffer;
  const LONG status = RegQueryValueExA(key, name, nullptr, &type, buffer, &size);
  ReadStringRule(QueryResult(status, buffer, size, sizeof buffer), defaultText, destination);
}

LONG WriteDword(HKEY key, const char* name, std::uint32_t value) {
  BYTE bytes[kDwordBufferSize];
  for (std::size_t i = 0; i < sizeof bytes; ++i) {
    // Low byte first, the order ReadDwordRule expects: 65531 goes out as FB FF 00 00.
    bytes[i] = static_cast<BYTE>(value >> (8 * i));
  }
  return RegSetValueExA(key, name, 0, REG_DWORD, bytes, sizeof bytes);
}

LONG WriteString(HKEY key, const char* name, std::string_view text) {
  // An empty view may hold a null pointer, so the call gets a valid address with size 0.
  const char* bytes = text.empty() ? "" : text.data();
  return RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(bytes),
                        static_cast<DWORD>(text.size()));
}
