#pragma once
// The one record of everything the clock remembers between runs, with its defaults. The field
// names are the names of the registry values that hold them.
#include <cstddef>
#include <cstdint>

#include "core/clock_ticks.h"

constexpr std::size_t kFontNameSize = 32;  // 31 characters and the terminating zero

// The clock's opacity in percent, in steps of ten from the least to the full one.
constexpr std::int32_t kLeastOpacity = 40;
constexpr std::int32_t kFullOpacity = 100;
constexpr std::int32_t kOpacityStep = 10;

struct ClockSettings {
  std::int32_t XPosi = 50;
  std::int32_t YPosi = 70;
  std::int32_t XSize = 350;
  std::int32_t YSize = 135;
  std::uint32_t FontColor0 = 0x00FFFFFF;  // 0x00BBGGRR
  std::uint32_t FontColor1 = 0x0000FFFF;
  std::uint32_t BackColor = 0x00000000;
  std::uint16_t Italic = 1;
  std::uint16_t Underline = 0;
  std::uint16_t Bold = 0;
  char FontName[kFontNameSize] = "Arial";
  std::int16_t FontSize = 18;
  std::uint16_t TopWindow = 0;
  std::uint16_t NonTitle = 1;
  std::uint32_t TimeFormat = 3;
  std::uint32_t Language = 0;
  std::int32_t Speed = 99'999'900;
  std::uint32_t BASE = 1;
  ClockTicks StartTime = 0;  // stored as StartTime (low half) and StartTime2 (high half)
  // The clock on the desktop: its background left out, its clicks passed on to what lies below,
  // its opacity in percent (40..100), its icon in the notification area, and the ring of the
  // background's colour round the letters of a see-through face.
  std::uint16_t SeeThrough = 0;
  std::uint16_t ClickThrough = 0;
  std::uint32_t Opacity = 100;
  std::uint16_t TrayIcon = 1;
  std::uint16_t Outline = 0;

  // Field by field, FontName over all its bytes.
  bool operator==(const ClockSettings&) const = default;
};

// Switches an on/off setting (0 or 1) by exclusive-or with 1, the one way each is switched.
template <typename OnOff>
constexpr void Toggle(OnOff& value) {
  value = static_cast<OnOff>(value ^ 1u);
}

// The live record of the running program.
extern ClockSettings Settings;
