#pragma once
// A store held in memory: for each value name, its type and raw bytes, as the registry would
// hold them. Reads go through the same rules as the registry's, so a test plants bytes and
// sees what the program makes of them.
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "settings/load_rules.h"

using Bytes = std::vector<std::uint8_t>;

enum class StoredType { Dword, String };

struct StoredValue {
  StoredType Type;
  Bytes Data;
  bool operator==(const StoredValue&) const = default;
};

inline Bytes DwordBytes(std::uint32_t value) {
  return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

// The bytes of a text, without a terminating zero unless the text holds one.
inline Bytes TextBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

class MemoryStore final : public SettingsReader, public SettingsWriter {
 public:
  std::map<std::string, StoredValue> Values;
  std::vector<std::string> ReadOrder;   // names in the order they were asked for
  std::vector<std::string> WriteOrder;  // names in the order they were written

  void Put(const std::string& name, Bytes data) { Values[name] = {StoredType::Dword, data}; }
  void PutDword(const std::string& name, std::uint32_t value) { Put(name, DwordBytes(value)); }

  std::uint32_t ReadDword(const char* name, std::uint32_t defaultValue) override {
    ReadOrder.push_back(name);
    return ReadDwordRule(Find(name), defaultValue);
  }
  void ReadString(const char* name, std::string_view defaultText,
                  std::span<char> destination) override {
    ReadOrder.push_back(name);
    ReadStringRule(Find(name), defaultText, destination);
  }
  void WriteDword(const char* name, std::uint32_t value) override {
    WriteOrder.push_back(name);
    Values[name] = {StoredType::Dword, DwordBytes(value)};
  }
  void WriteString(const char* name, std::string_view text) override {
    WriteOrder.push_back(name);
    Values[name] = {StoredType::String, Bytes(text.begin(), text.end())};
  }

 private:
  StoredBytes Find(const char* name) const {
    const auto found = Values.find(name);
    if (found == Values.end()) return {};
    return {true, found->second.Data};
  }
};
