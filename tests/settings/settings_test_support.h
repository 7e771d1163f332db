#pragma once
// What the tests of the settings share: raw value bytes, a record to compare field by field,
// and a store held in memory (for each value name, its type and raw bytes, as the registry
// would hold them), read through the same rules as the registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "settings/clock_settings.h"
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

// A record with no field at its default, so a field the load forgets shows: every byte 0xA5,
// whatever fields the record has (its face name then has no terminating zero).
inline ClockSettings Junk() {
  ClockSettings s;
  std::memset(static_cast<void*>(&s), 0xA5, sizeof s);
  return s;
}

// The one record of the save and load tests: every field away from its default, each number
// with a stored form worth checking (a negative position, the largest size, both halves of
// the start time). Its font size is one that loads back as saved; a negative one, which only a
// hand-edited store holds, is saved zero-extended and loads back as another (see the tests of
// FontSize).
inline constexpr const char* kFullRecordFontName = "Courier New";
inline ClockSettings FullRecord() {
  ClockSettings s;
  s.XPosi = -120;
  s.YPosi = 2000;
  s.XSize = 640;
  s.YSize = 0xFFFF;
  s.FontColor0 = 0x00102030;
  s.FontColor1 = 0x00405060;
  s.BackColor = 0x00FFFFFF;
  s.Italic = 0;
  s.Underline = 1;
  s.Bold = 1;
  std::strcpy(s.FontName, kFullRecordFontName);
  s.FontSize = 27;
  s.TopWindow = 1;
  s.NonTitle = 0;
  s.TimeFormat = 5;
  s.Language = 1;
  s.Speed = 12'345'678;
  s.BASE = 0;
  s.StartTime = 0x0123456789ABCDEF;
  s.SeeThrough = 1;
  s.ClickThrough = 1;
  s.Opacity = 60;
  s.TrayIcon = 0;
  s.Outline = 1;
  return s;
}

// The numbers that saving FullRecord() stores, each value by its name in the order of the store;
// FontName, between Bold and FontSize, is its text without a terminating zero. A stored value
// left out of this list, or out of its place, fails the test of the store.
struct StoredNumber {
  const char* Name;
  std::uint32_t Value;
};
inline constexpr StoredNumber kFullRecordNumbers[] = {
    {"XPosi", 0xFFFFFF88},  // -120
    {"YPosi", 2000},
    {"XSize", 640},
    {"YSize", 0xFFFF},
    {"FontColor0", 0x00102030},
    {"FontColor1", 0x00405060},
    {"BackColor", 0x00FFFFFF},
    {"Italic", 0},
    {"Underline", 1},
    {"Bold", 1},
    {"FontSize", 27},
    {"TopWindow", 1},
    {"NonTitle", 0},
    {"TimeFormat", 5},
    {"Language", 1},
    {"Speed", 12'345'678},
    {"BASE", 0},
    {"StartTime", 0x89ABCDEF},   // the low half
    {"StartTime2", 0x01234567},  // the high half
    {"SeeThrough", 1},
    {"ClickThrough", 1},
    {"Opacity", 60},
    {"TrayIcon", 0},
    {"Outline", 1},
};
// The record with nothing of its face name after the zero that ends it.
inline ClockSettings WithFaceNameAlone(ClockSettings s) {
  std::fill(std::find(s.FontName, s.FontName + kFontNameSize, '\0'), s.FontName + kFontNameSize,
            '\0');
  return s;
}

// Every field, by the whole record's own comparison (so also a field added later), and each
// stored value named when it differs; FontName as the text it holds.
inline void ExpectSameSettings(const ClockSettings& expected, const ClockSettings& actual) {
  for (const StoredValueRow& value : StoredValues()) {
    if (value.Kind == StoredKind::Text) {
      EXPECT_STREQ(expected.*value.Text, actual.*value.Text) << value.Name;
    } else {
      EXPECT_EQ(value.Stored(expected), value.Stored(actual)) << value.Name;
    }
  }
  EXPECT_TRUE(WithFaceNameAlone(expected) == WithFaceNameAlone(actual))
      << "the records differ in a field that no stored value names";
}

// The number field that holds the value of this name (FontName and the two start-time halves
// have none of their own), widened so that every field compares as a plain number.
inline std::int64_t NumberField(const ClockSettings& s, const std::string& name) {
  if (name == "XPosi") return s.XPosi;
  if (name == "YPosi") return s.YPosi;
  if (name == "XSize") return s.XSize;
  if (name == "YSize") return s.YSize;
  if (name == "FontColor0") return s.FontColor0;
  if (name == "FontColor1") return s.FontColor1;
  if (name == "BackColor") return s.BackColor;
  if (name == "Italic") return s.Italic;
  if (name == "Underline") return s.Underline;
  if (name == "Bold") return s.Bold;
  if (name == "FontSize") return s.FontSize;
  if (name == "TopWindow") return s.TopWindow;
  if (name == "NonTitle") return s.NonTitle;
  if (name == "TimeFormat") return s.TimeFormat;
  if (name == "Language") return s.Language;
  if (name == "Speed") return s.Speed;
  if (name == "BASE") return s.BASE;
  if (name == "SeeThrough") return s.SeeThrough;
  if (name == "ClickThrough") return s.ClickThrough;
  if (name == "Opacity") return s.Opacity;
  if (name == "TrayIcon") return s.TrayIcon;
  if (name == "Outline") return s.Outline;
  ADD_FAILURE() << "no number field " << name;
  return 0;
}

class MemoryStore final : public SettingsReader, public SettingsWriter {
 public:
  std::map<std::string, StoredValue> Values;
  std::vector<std::string> ReadOrder;   // names in the order they were asked for
  std::vector<std::string> WriteOrder;  // names in the order they were written

  void Put(const std::string& name, Bytes data) { Values[name] = {StoredType::Dword, data}; }
  void PutDword(const std::string& name, std::uint32_t value) { Put(name, DwordBytes(value)); }

  std::uint32_t ReadNumber(const char* name, std::uint32_t defaultValue) override {
    ReadOrder.push_back(name);
    return ReadDwordRule(Find(name), defaultValue);
  }
  void ReadText(const char* name, std::string_view defaultText,
                std::span<char> destination) override {
    ReadOrder.push_back(name);
    ReadStringRule(Find(name), defaultText, destination);
  }
  void WriteNumber(const char* name, std::uint32_t value) override {
    WriteOrder.push_back(name);
    Values[name] = {StoredType::Dword, DwordBytes(value)};
  }
  void WriteText(const char* name, std::string_view text) override {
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
