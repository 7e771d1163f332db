#pragma once
// How the stored values become the fields of ClockSettings and back, apart from the registry
// itself. Every stored value is outside input: whatever bytes come back, of whatever type or
// size, yield a field within the rules below and never more than the field holds.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/clock_ticks.h"
#include "settings/clock_settings.h"

// The registry key, as "%s\%s" of these two.
constexpr const char* kSettingsKeyParent = "Software\\Ostrafen";
constexpr const char* kSettingsKeyName = "Zelv";

// The store reads a number into a buffer of this many bytes, a text into one of that many.
constexpr std::size_t kDwordBufferSize = 4;
constexpr std::size_t kStringBufferSize = 261;  // 260 characters and a terminating zero

// What one query of the store gave: nothing (the value is missing, or the query failed), or
// the bytes that came back. Bytes may be longer than the buffer the store reads into; such a
// value is treated as the failed query it would be.
struct StoredBytes {
  bool Found = false;
  std::span<const std::uint8_t> Bytes;
};

// The stored number, or the default when the value is missing or longer than 4 bytes. A
// shorter value replaces only the low bytes of the default; the stored type is not examined.
std::uint32_t ReadDwordRule(StoredBytes stored, std::uint32_t defaultValue);

// Writes into destination the stored text up to its first zero byte, or the default text when
// the value is missing, longer than 261 bytes, or fills all 261 bytes without a zero. An empty
// stored text gives an empty destination. A text longer than the destination holds is cut to
// its first destination.size() - 1 bytes; the rest of the destination is zero, so it always
// ends with a zero.
void ReadStringRule(StoredBytes stored, std::string_view defaultText, std::span<char> destination);

// The store seen one value at a time, in the order LoadFields asks for them.
class SettingsReader {
 public:
  virtual std::uint32_t ReadNumber(const char* name, std::uint32_t defaultValue) = 0;
  virtual void ReadText(const char* name, std::string_view defaultText,
                        std::span<char> destination) = 0;

 protected:
  ~SettingsReader() = default;
};

// A store without the key: every value missing.
class EmptySettingsStore final : public SettingsReader {
 public:
  std::uint32_t ReadNumber(const char* name, std::uint32_t defaultValue) override;
  void ReadText(const char* name, std::string_view defaultText,
                std::span<char> destination) override;
};

class SettingsWriter {
 public:
  virtual void WriteNumber(const char* name, std::uint32_t value) = 0;
  virtual void WriteText(const char* name, std::string_view text) = 0;

 protected:
  ~SettingsWriter() = default;
};

// The opacity that a stored number gives: the percent as a signed number, held within 40..100.
std::uint32_t OpacityFromStore(std::uint32_t stored);

// One stored value: its name in the key, and how its field goes out and comes back. A number is
// read with the stored form of the field's default (ClockSettings{}) as its default.
enum class StoredKind { Number, Text };
struct StoredValueRow {
  const char* Name;
  StoredKind Kind;
  // A number: the field as it is stored (16-bit fields zero-extended), and the field that a
  // stored number gives by the value's load rule.
  std::uint32_t (*Stored)(const ClockSettings& settings) = nullptr;
  void (*Load)(std::uint32_t stored, ClockSettings& settings) = nullptr;
  // A text: the field it fills, cut to fit and ended by a zero.
  char (ClockSettings::*Text)[kFontNameSize] = nullptr;
};

// Every stored value, in the order in which they are read and written; the start time is two
// of them, its low half StartTime and its high half StartTime2.
std::span<const StoredValueRow> StoredValues();

// Fills every field from the reader, each with its default and its load rule. When both
// start-time halves read as 0 the start time becomes now.
void LoadFields(SettingsReader& reader, ClockTicks now, ClockSettings& settings);

// Writes every field: 16-bit fields zero-extended, FontName without its terminating zero,
// and the start time as its low half StartTime and its high half StartTime2.
void StoreFields(const ClockSettings& settings, SettingsWriter& writer);
