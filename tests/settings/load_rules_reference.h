#pragma once
// The load rules stated a second time, apart from settings/load_rules.cpp and in another way
// (the registry's own byte copy into a buffer, remainders by sign and magnitude, literal
// defaults), so that the random tests and the fuzz target can check every loaded field for its
// exact value and not only for its range. Without GoogleTest, for the fuzz target's sake.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/clock_ticks.h"
#include "settings/clock_settings.h"

namespace reference {

// One stored value as a query gives it back: nothing, or its bytes.
using Stored = std::optional<std::span<const std::uint8_t>>;

// A number query: the default's four little-endian bytes, of which a stored value of at most
// four bytes overwrites the first ones; a longer value fails the query.
inline std::uint32_t Number(const Stored& stored, std::uint32_t defaultValue) {
  std::array<std::uint8_t, 4> buffer{};
  for (std::size_t i = 0; i < buffer.size(); ++i) {
    buffer[i] = static_cast<std::uint8_t>(defaultValue >> (8 * i));
  }
  if (stored && stored->size() <= buffer.size()) {
    std::copy(stored->begin(), stored->end(), buffer.begin());
  }
  return std::uint32_t{buffer[0]} | std::uint32_t{buffer[1]} << 8 | std::uint32_t{buffer[2]} << 16 |
         std::uint32_t{buffer[3]} << 24;
}

// A stored number read as the signed 32-bit value of the same bits.
inline std::int64_t Signed32(std::uint32_t stored) {
  return stored < 0x8000'0000u ? std::int64_t{stored} : std::int64_t{stored} - 0x1'0000'0000;
}

// The size is the remainder by 33 with the sign of the stored number, read as signed 32 bits.
inline std::int16_t FontSize(std::uint32_t stored) {
  const std::int64_t value = Signed32(stored);
  const std::int64_t magnitude = (value < 0 ? -value : value) % 33;
  return static_cast<std::int16_t>(value < 0 ? -magnitude : magnitude);
}

// The face field after a text query: the stored bytes up to the first zero, if the value fits
// the 261-byte buffer and leaves room for a zero in it, else "Arial"; then at most 31 of them,
// and zeros to the end of the 32-byte field.
inline std::array<char, kFontNameSize> FaceField(const Stored& stored) {
  std::string text = "Arial";
  if (stored && stored->size() <= 261) {
    std::string raw(stored->begin(), stored->end());
    raw = raw.substr(0, raw.find('\0'));
    if (raw.size() < 261) text = raw;
  }
  std::array<char, kFontNameSize> field{};
  std::memcpy(field.data(), text.data(), std::min(text.size(), kFontNameSize - 1));
  return field;
}

// The record that loading the store must give; lookup(name) answers one query.
template <class Lookup>
ClockSettings ExpectedLoad(Lookup lookup, ClockTicks now) {
  const auto number = [&](const char* name, std::uint32_t defaultValue) {
    return Number(lookup(name), defaultValue);
  };
  const auto flag = [&](const char* name, std::uint32_t defaultValue) {
    return static_cast<std::uint16_t>(number(name, defaultValue) % 2);
  };
  ClockSettings s;
  s.XPosi = static_cast<std::int32_t>(Signed32(number("XPosi", 50)));
  s.YPosi = static_cast<std::int32_t>(Signed32(number("YPosi", 70)));
  s.XSize = static_cast<std::int32_t>(number("XSize", 350) % 0x10000);
  s.YSize = static_cast<std::int32_t>(number("YSize", 135) % 0x10000);
  s.FontColor0 = number("FontColor0", 0x00FFFFFF);
  s.FontColor1 = number("FontColor1", 0x0000FFFF);
  s.BackColor = number("BackColor", 0);
  s.Italic = flag("Italic", 1);
  s.Underline = flag("Underline", 0);
  s.Bold = flag("Bold", 0);
  const auto face = FaceField(lookup("FontName"));
  std::memcpy(s.FontName, face.data(), kFontNameSize);
  s.FontSize = FontSize(number("FontSize", 18));
  s.TopWindow = flag("TopWindow", 0);
  s.NonTitle = flag("NonTitle", 1);
  s.TimeFormat = number("TimeFormat", 3) % 8;
  s.Language = number("Language", 0) % 2;
  s.Speed = static_cast<std::int32_t>(Signed32(number("Speed", 99'999'900)));
  s.BASE = number("BASE", 1) % 2;
  const std::uint64_t low = number("StartTime", 0);
  const std::uint64_t high = number("StartTime2", 0);
  const std::uint64_t joined = high * 0x1'0000'0000 + low;
  ClockTicks start = 0;
  std::memcpy(&start, &joined, sizeof start);  // the two's complement of the same 64 bits
  s.StartTime = joined == 0 ? now : start;
  s.SeeThrough = number("SeeThrough", 0) == 1 ? 1 : 0;
  s.ClickThrough = number("ClickThrough", 0) == 1 ? 1 : 0;
  const std::int64_t opacity = Signed32(number("Opacity", 100));
  s.Opacity = static_cast<std::uint32_t>(opacity < 40 ? 40 : opacity > 100 ? 100 : opacity);
  s.TrayIcon = number("TrayIcon", 1) == 0 ? 0 : 1;
  s.Outline = number("Outline", 0) == 1 ? 1 : 0;
  return s;
}

// The names of the fields in which two records differ; FontName over all its 32 bytes. A field
// that this list does not name yet still shows, through the record's own comparison.
inline std::vector<std::string> DifferingFields(const ClockSettings& a, const ClockSettings& b) {
  std::vector<std::string> names;
  const auto check = [&names](bool same, const char* name) {
    if (!same) names.push_back(name);
  };
  check(a.XPosi == b.XPosi, "XPosi");
  check(a.YPosi == b.YPosi, "YPosi");
  check(a.XSize == b.XSize, "XSize");
  check(a.YSize == b.YSize, "YSize");
  check(a.FontColor0 == b.FontColor0, "FontColor0");
  check(a.FontColor1 == b.FontColor1, "FontColor1");
  check(a.BackColor == b.BackColor, "BackColor");
  check(a.Italic == b.Italic, "Italic");
  check(a.Underline == b.Underline, "Underline");
  check(a.Bold == b.Bold, "Bold");
  check(std::memcmp(a.FontName, b.FontName, kFontNameSize) == 0, "FontName");
  check(a.FontSize == b.FontSize, "FontSize");
  check(a.TopWindow == b.TopWindow, "TopWindow");
  check(a.NonTitle == b.NonTitle, "NonTitle");
  check(a.TimeFormat == b.TimeFormat, "TimeFormat");
  check(a.Language == b.Language, "Language");
  check(a.Speed == b.Speed, "Speed");
  check(a.BASE == b.BASE, "BASE");
  check(a.StartTime == b.StartTime, "StartTime");
  check(a.SeeThrough == b.SeeThrough, "SeeThrough");
  check(a.ClickThrough == b.ClickThrough, "ClickThrough");
  check(a.Opacity == b.Opacity, "Opacity");
  check(a.TrayIcon == b.TrayIcon, "TrayIcon");
  check(a.Outline == b.Outline, "Outline");
  if (names.empty()) check(a == b, "a field that DifferingFields does not name");
  return names;
}

// The names of the fields outside the range that their rule allows, whatever was stored.
inline std::vector<std::string> FieldsOutOfRange(const ClockSettings& s) {
  std::vector<std::string> names;
  const auto check = [&names](bool within, const char* name) {
    if (!within) names.push_back(name);
  };
  check(s.XSize >= 0 && s.XSize <= 0xFFFF, "XSize");
  check(s.YSize >= 0 && s.YSize <= 0xFFFF, "YSize");
  check(s.Italic <= 1, "Italic");
  check(s.Underline <= 1, "Underline");
  check(s.Bold <= 1, "Bold");
  check(std::memchr(s.FontName, '\0', kFontNameSize) != nullptr, "FontName");
  check(s.FontSize >= -32 && s.FontSize <= 32, "FontSize");
  check(s.TopWindow <= 1, "TopWindow");
  check(s.NonTitle <= 1, "NonTitle");
  check(s.TimeFormat <= 7, "TimeFormat");
  check(s.Language <= 1, "Language");
  check(s.BASE <= 1, "BASE");
  check(s.SeeThrough <= 1, "SeeThrough");
  check(s.ClickThrough <= 1, "ClickThrough");
  check(s.Opacity >= 40 && s.Opacity <= 100, "Opacity");
  check(s.TrayIcon <= 1, "TrayIcon");
  check(s.Outline <= 1, "Outline");
  return names;
}

}  // namespace reference
