#include "settings/load_rules.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <utility>

namespace {

constexpr std::uint32_t kFlagMask = 1;
constexpr std::uint32_t kSizeMask = 0xFFFF;
constexpr std::uint32_t kTimeFormatMask = 7;
constexpr std::int32_t kFontSizeModulus = 33;  // keeps FontSize within -32..32

// --- The load rules: the field that a stored number gives, in the field's own type.

std::uint32_t AsIs(std::uint32_t stored) {
  return stored;
}

// Registry numbers are unsigned; the signed fields take the same 32 bits.
std::int32_t AsSigned(std::uint32_t stored) {
  return static_cast<std::int32_t>(stored);
}

std::int32_t LowSixteenBits(std::uint32_t stored) {
  return AsSigned(stored & kSizeMask);
}

// The on/off settings of 16 bits and the two 32-bit choices of one bit (Language, BASE).
std::uint16_t Flag(std::uint32_t stored) {
  return static_cast<std::uint16_t>(stored & kFlagMask);
}
std::uint32_t LowBit(std::uint32_t stored) {
  return stored & kFlagMask;
}

std::uint32_t TimeFormatFromStore(std::uint32_t stored) {
  return stored & kTimeFormatMask;
}

// The remainder of the stored 32-bit number, taken as signed, by 33: it truncates toward zero
// and keeps the sign, so -32..32 (INT32_MIN % 33 is defined). A negative size goes out
// zero-extended (-5 as 65531), and such a number comes back as its own remainder (26).
std::int16_t FontSizeFromStore(std::uint32_t stored) {
  return static_cast<std::int16_t>(AsSigned(stored) % kFontSizeModulus);
}

// SeeThrough, ClickThrough and Outline are on only when stored as 1: a stray value leaves the
// clock as it always was. TrayIcon is off only when stored as 0: a stray value must not lose the
// icon.
std::uint16_t OnlyOne(std::uint32_t stored) {
  return stored == 1 ? 1 : 0;
}
std::uint16_t AllButZero(std::uint32_t stored) {
  return stored != 0 ? 1 : 0;
}

// --- The stored form of a field.

constexpr std::uint32_t AsStored(std::uint32_t field) {
  return field;
}
constexpr std::uint32_t AsStored(std::int32_t field) {
  return static_cast<std::uint32_t>(field);
}
constexpr std::uint32_t AsStored(std::uint16_t field) {
  return field;
}
// 16-bit fields are stored zero-extended: a FontSize of -5 goes out as 65531.
constexpr std::uint32_t AsStored(std::int16_t field) {
  return static_cast<std::uint16_t>(field);
}

// The start time is one 64-bit field stored as two numbers. Any pair of halves is some 64-bit
// tick; the conversion back to signed is modular, never undefined.
constexpr std::uint64_t kLowHalf = 0xFFFF'FFFF;
constexpr unsigned kHalfBits = 32;
std::uint32_t StartLow(const ClockSettings& settings) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(settings.StartTime) & kLowHalf);
}
std::uint32_t StartHigh(const ClockSettings& settings) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(settings.StartTime) >> kHalfBits);
}
void LoadStartLow(std::uint32_t stored, ClockSettings& settings) {
  const auto start = static_cast<std::uint64_t>(settings.StartTime);
  settings.StartTime = static_cast<ClockTicks>((start & ~kLowHalf) | stored);
}
void LoadStartHigh(std::uint32_t stored, ClockSettings& settings) {
  const auto start = static_cast<std::uint64_t>(settings.StartTime);
  settings.StartTime =
      static_cast<ClockTicks>((start & kLowHalf) | std::uint64_t{stored} << kHalfBits);
}

// A number value of one field: the field as stored, and the field its rule makes of a number.
template <auto Field, auto Rule>
constexpr StoredValueRow Number(const char* name) {
  using FieldType = std::remove_cvref_t<decltype(std::declval<ClockSettings&>().*Field)>;
  static_assert(std::is_same_v<decltype(Rule(std::uint32_t{})), FieldType>,
                "a load rule gives its field's own type");
  return {name, StoredKind::Number,
          [](const ClockSettings& settings) { return AsStored(settings.*Field); },
          [](std::uint32_t stored, ClockSettings& settings) { settings.*Field = Rule(stored); }};
}

// The persisted format: the names, the order and the rules. A new value goes at the end (the
// seeds of the fuzz target read the values by their place), and its default is that of its
// field in ClockSettings.
constexpr StoredValueRow kStoredValues[] = {
    Number<&ClockSettings::XPosi, AsSigned>("XPosi"),
    Number<&ClockSettings::YPosi, AsSigned>("YPosi"),
    Number<&ClockSettings::XSize, LowSixteenBits>("XSize"),
    Number<&ClockSettings::YSize, LowSixteenBits>("YSize"),
    Number<&ClockSettings::FontColor0, AsIs>("FontColor0"),
    Number<&ClockSettings::FontColor1, AsIs>("FontColor1"),
    Number<&ClockSettings::BackColor, AsIs>("BackColor"),
    Number<&ClockSettings::Italic, Flag>("Italic"),
    Number<&ClockSettings::Underline, Flag>("Underline"),
    Number<&ClockSettings::Bold, Flag>("Bold"),
    {"FontName", StoredKind::Text, nullptr, nullptr, &ClockSettings::FontName},
    Number<&ClockSettings::FontSize, FontSizeFromStore>("FontSize"),
    Number<&ClockSettings::TopWindow, Flag>("TopWindow"),
    Number<&ClockSettings::NonTitle, Flag>("NonTitle"),
    Number<&ClockSettings::TimeFormat, TimeFormatFromStore>("TimeFormat"),
    Number<&ClockSettings::Language, LowBit>("Language"),
    Number<&ClockSettings::Speed, AsSigned>("Speed"),
    Number<&ClockSettings::BASE, LowBit>("BASE"),
    {"StartTime", StoredKind::Number, StartLow, LoadStartLow},
    {"StartTime2", StoredKind::Number, StartHigh, LoadStartHigh},
    Number<&ClockSettings::SeeThrough, OnlyOne>("SeeThrough"),
    Number<&ClockSettings::ClickThrough, OnlyOne>("ClickThrough"),
    Number<&ClockSettings::Opacity, OpacityFromStore>("Opacity"),
    Number<&ClockSettings::TrayIcon, AllButZero>("TrayIcon"),
    Number<&ClockSettings::Outline, OnlyOne>("Outline"),
};

// Each row can be read and written: a number with both ways, a text with its field.
constexpr bool Complete(const StoredValueRow& value) {
  return value.Kind == StoredKind::Number ? value.Stored != nullptr && value.Load != nullptr
                                          : value.Text != nullptr;
}
static_assert(std::all_of(std::begin(kStoredValues), std::end(kStoredValues), Complete));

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

std::span<const StoredValueRow> StoredValues() {
  return kStoredValues;
}

void LoadFields(SettingsReader& reader, ClockTicks now, ClockSettings& settings) {
  const ClockSettings defaults{};
  settings = defaults;
  for (const StoredValueRow& value : kStoredValues) {
    if (value.Kind == StoredKind::Text) {
      reader.ReadText(value.Name, defaults.*value.Text, settings.*value.Text);
    } else {
      value.Load(reader.ReadNumber(value.Name, value.Stored(defaults)), settings);
    }
  }
  // Both halves read as 0, stored so or missing.
  if (settings.StartTime == 0) settings.StartTime = now;
}

void StoreFields(const ClockSettings& settings, SettingsWriter& writer) {
  for (const StoredValueRow& value : kStoredValues) {
    if (value.Kind == StoredKind::Text) {
      // Bounded by the field, in case a change left the name without its terminating zero.
      const char* text = settings.*value.Text;
      writer.WriteText(value.Name, std::string_view(text, TextLength(text, kFontNameSize)));
    } else {
      writer.WriteNumber(value.Name, value.Stored(settings));
    }
  }
}
