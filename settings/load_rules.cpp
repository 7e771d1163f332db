#include "settings/load_rules.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t kFlagMask = 1;
constexpr std::uint32_t kSizeMask = 0xFFFF;
constexpr std::uint32_t kTimeFormatMask = 7;
constexpr std::int32_t kFontSizeModulus = 33;  // keeps FontSize within -32..32

std::uint16_t Flag(std::uint32_t stored) {
  return static_cast<std::uint16_t>(stored & kFlagMask);
}

// Registry numbers are unsigned; the signed fields take the same 32 bits.
std::int32_t AsSigned(std::uint32_t stored) {
  return static_cast<std::int32_t>(stored);
}
std::uint32_t AsStored(std::int32_t field) {
  return static_cast<std::uint32_t>(field);
}

// 16-bit fields are stored zero-extended: a FontSize of -5 goes out as 65531.
std::uint32_t AsStored(std::int16_t field) {
  return static_cast<std::uint16_t>(field);
}

// The remainder of the stored 32-bit number, taken as signed, by 33: it truncates toward zero
// and keeps the sign, so -32..32 (INT32_MIN % 33 is defined). A negative size goes out
// zero-extended (-5 as 65531), and such a number comes back as its own remainder (26).
std::int16_t FontSizeFromStore(std::uint32_t stored) {
  return static_cast<std::int16_t>(AsSigned(stored) % kFontSizeModulus);
}

// SeeThrough and ClickThrough are on only when stored as 1: a stray value leaves the clock as it
// always was. TrayIcon is off only when stored as 0: a stray value must not lose the icon.
std::uint16_t OnlyOne(std::uint32_t stored) {
  return stored == 1 ? 1 : 0;
}
std::uint16_t AllButZero(std::uint32_t stored) {
  return stored != 0 ? 1 : 0;
}

// Bytes before the first zero, or all of them when there is none.
std::size_t TextLength(const char* text, std::size_t size) {
  return static_cast<std::size_t>(std::find(text, text + size, '\0') - text);
}

}  // namespace

std::uint32_t ReadDwordRule(StoredBytes stored, std::uint32_t defaultValue) {
  if (!stored.Found || stored.Bytes.size() > kDwordBufferSize) return defaultValue;
  std::uint32_t value = defaultValue;
  for (std::size_t i = 0; i < stored.Bytes.size(); ++i) {
    const auto shift = static_cast<unsigned>(8 * i);
    value = (value & ~(std::uint32_t{0xFF} << shift)) | (std::uint32_t{stored.Bytes[i]} << shift);
  }
  return value;
}

void ReadStringRule(StoredBytes stored, std::string_view defaultText, std::span<char> destination) {
  if (destination.empty()) return;
  std::string_view chosen = defaultText;
  if (stored.Found && stored.Bytes.size() <= kStringBufferSize) {
    const auto* text = reinterpret_cast<const char*>(stored.Bytes.data());
    const std::size_t length = TextLength(text, stored.Bytes.size());
    // A text that fills the whole buffer has no room left for the zero that ends it.
    if (length < kStringBufferSize) chosen = std::string_view(text, length);
  }
  const std::size_t kept = std::min(chosen.size(), destination.size() - 1);
  // memmove, since the default text may be the destination's own earlier content.
  if (kept > 0) std::memmove(destination.data(), chosen.data(), kept);
  // Nothing of an earlier text may linger behind the new one's terminating zero.
  std::fill(destination.begin() + static_cast<std::ptrdiff_t>(kept), destination.end(), '\0');
}

std::uint32_t OpacityFromStore(std::uint32_t stored) {
  const std::int32_t percent = AsSigned(stored);
  return static_cast<std::uint32_t>(std::clamp(percent, kLeastOpacity, kFullOpacity));
}

std::uint32_t EmptySettingsStore::ReadNumber(const char*, std::uint32_t defaultValue) {
  return ReadDwordRule({}, defaultValue);
}

void EmptySettingsStore::ReadText(const char*, std::string_view defaultText,
                                  std::span<char> destination) {
  ReadStringRule({}, defaultText, destination);
}

void LoadFields(SettingsReader& reader, ClockTicks now, ClockSettings& settings) {
  const ClockSettings defaults{};
  settings = defaults;
  auto read = [&reader](const char* name, std::uint32_t defaultValue) {
    return reader.ReadNumber(name, defaultValue);
  };
  settings.XPosi = AsSigned(read("XPosi", AsStored(defaults.XPosi)));
  settings.YPosi = AsSigned(read("YPosi", AsStored(defaults.YPosi)));
  settings.XSize = AsSigned(read("XSize", AsStored(defaults.XSize)) & kSizeMask);
  settings.YSize = AsSigned(read("YSize", AsStored(defaults.YSize)) & kSizeMask);
  settings.FontColor0 = read("FontColor0", defaults.FontColor0);
  settings.FontColor1 = read("FontColor1", defaults.FontColor1);
  settings.BackColor = read("BackColor", defaults.BackColor);
  settings.Italic = Flag(read("Italic", defaults.Italic));
  settings.Underline = Flag(read("Underline", defaults.Underline));
  settings.Bold = Flag(read("Bold", defaults.Bold));
  reader.ReadText("FontName", defaults.FontName, settings.FontName);
  settings.FontSize = FontSizeFromStore(read("FontSize", AsStored(defaults.FontSize)));
  settings.TopWindow = Flag(read("TopWindow", defaults.TopWindow));
  settings.NonTitle = Flag(read("NonTitle", defaults.NonTitle));
  settings.TimeFormat = read("TimeFormat", defaults.TimeFormat) & kTimeFormatMask;
  settings.Language = read("Language", defaults.Language) & kFlagMask;
  settings.Speed = AsSigned(read("Speed", AsStored(defaults.Speed)));
  settings.BASE = read("BASE", defaults.BASE) & kFlagMask;

  const auto defaultStart = static_cast<std::uint64_t>(defaults.StartTime);
  const std::uint32_t low = read("StartTime", static_cast<std::uint32_t>(defaultStart));
  const std::uint32_t high = read("StartTime2", static_cast<std::uint32_t>(defaultStart >> 32));
  // Any pair of halves is some 64-bit tick; the conversion to signed is modular, never UB.
  settings.StartTime = static_cast<ClockTicks>(std::uint64_t{high} << 32 | low);
  if (low == 0 && high == 0) settings.StartTime = now;

  settings.SeeThrough = OnlyOne(read("SeeThrough", defaults.SeeThrough));
  settings.ClickThrough = OnlyOne(read("ClickThrough", defaults.ClickThrough));
  settings.Opacity = OpacityFromStore(read("Opacity", defaults.Opacity));
  settings.TrayIcon = AllButZero(read("TrayIcon", defaults.TrayIcon));
}

void StoreFields(const ClockSettings& settings, SettingsWriter& writer) {
  writer.WriteNumber("XPosi", AsStored(settings.XPosi));
  writer.WriteNumber("YPosi", AsStored(settings.YPosi));
  writer.WriteNumber("XSize", AsStored(settings.XSize));
  writer.WriteNumber("YSize", AsStored(settings.YSize));
  writer.WriteNumber("FontColor0", settings.FontColor0);
  writer.WriteNumber("FontColor1", settings.FontColor1);
  writer.WriteNumber("BackColor", settings.BackColor);
  writer.WriteNumber("Italic", settings.Italic);
  writer.WriteNumber("Underline", settings.Underline);
  writer.WriteNumber("Bold", settings.Bold);
  // Bounded by the field, in case a change left the name without its terminating zero.
  writer.WriteText("FontName", std::string_view(settings.FontName,
                                                TextLength(settings.FontName, kFontNameSize)));
  writer.WriteNumber("FontSize", AsStored(settings.FontSize));
  writer.WriteNumber("TopWindow", settings.TopWindow);
  writer.WriteNumber("NonTitle", settings.NonTitle);
  writer.WriteNumber("TimeFormat", settings.TimeFormat);
  writer.WriteNumber("Language", settings.Language);
  writer.WriteNumber("Speed", AsStored(settings.Speed));
  writer.WriteNumber("BASE", settings.BASE);
  const auto start = static_cast<std::uint64_t>(settings.StartTime);
  writer.WriteNumber("StartTime", static_cast<std::uint32_t>(start));
  writer.WriteNumber("StartTime2", static_cast<std::uint32_t>(start >> 32));
  writer.WriteNumber("SeeThrough", settings.SeeThrough);
  writer.WriteNumber("ClickThrough", settings.ClickThrough);
  writer.WriteNumber("Opacity", settings.Opacity);
  writer.WriteNumber("TrayIcon", settings.TrayIcon);
}
