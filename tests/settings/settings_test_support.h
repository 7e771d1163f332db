#pragma once
// What the tests of the settings share: raw value bytes, a record to compare field by field,
// and a store held in memory (for each value name, its type and raw bytes, as the registry
// would hold them), read through the same rules as the registry.
#include <gtest/gtest.h>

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

// A record with no field at its default, so a field the load forgets shows.
inline ClockSettings Junk() {
  ClockSettings s;
  s.XPosi = s.YPosi = s.XSize = s.YSize = -7;
  s.FontColor0 = s.FontColor1 = s.BackColor = s.TimeFormat = s.Language = s.BASE = 0xA5A5A5A5;
  s.Italic = s.Underline = s.Bold = s.TopWindow = s.NonTitle = 0xA5A5;
  std::memset(s.FontName, 'J', kFontNameSize);
  s.FontSize = -7;
  s.Speed = -7;
  s.StartTime = -7;
  s.SeeThrough = s.ClickThrough = s.TrayIcon = 0xA5A5;
  s.Opacity = 0xA5A5A5A5;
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
  return s;
}

// The twenty-three numbers that saving FullRecord() stores, in the order of the store; FontName,
// between Bold and FontSize, is its text without a terminating zero.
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
};
inline void ExpectSameSettings(const ClockSettings& expected, const ClockSettings& actual) {
  EXPECT_EQ(expected.XPosi, actual.XPosi);
  EXPECT_EQ(expected.YPosi, actual.YPosi);
  EXPECT_EQ(expected.XSize, actual.XSize);
  EXPECT_EQ(expected.YSize, actual.YSize);
  EXPECT_EQ(expected.FontColor0, actual.FontColor0);
  EXPECT_EQ(expected.FontColor1, actual.FontColor1);
  EXPECT_EQ(expected.BackColor, actual.BackColor);
  EXPECT_EQ(expected.Italic, actual.Italic);
  EXPECT_EQ(expected.Underline, actual.Underline);
  EXPECT_EQ(expected.Bold, actual.Bold);
  EXPECT_STREQ(expected.FontName, actual.FontName);
  EXPECT_EQ(expected.FontSize, actual.FontSize);
  EXPECT_EQ(expected.TopWindow, actual.TopWindow);
  EXPECT_EQ(expected.NonTitle, actual.NonTitle);
  EXPECT_EQ(expected.TimeFormat, actual.TimeFormat);
  EXPECT_EQ(expected.Language, actual.Language);
  EXPECT_EQ(expected.Speed, actual.Speed);
  EXPECT_EQ(expected.BASE, actual.BASE);
  EXPECT_EQ(expected.StartTime, actual.StartTime);
  EXPECT_EQ(expected.SeeThrough, actual.SeeThrough);
  EXPECT_EQ(expected.ClickThrough, actual.ClickThrough);
  EXPECT_EQ(expected.Opacity, actual.Opacity);
  EXPECT_EQ(expected.TrayIcon, actual.TrayIcon);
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
