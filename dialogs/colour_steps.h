#pragma once
// The colour page's rules: which colour each list entry edits, how a scroll code moves one
// channel of it, and the colour with one channel replaced. Colours are 0x00BBGGRR.
#include <array>
#include <cstdint>
#include <optional>

#include "clock/clock_colour.h"
#include "dialogs/scroll_code.h"
#include "settings/clock_settings.h"

// The list's entries in order; an entry's index is its target number.
constexpr std::int16_t kBackgroundTarget = 0;
constexpr std::int16_t kComputerTimeTarget = 1;
constexpr std::int16_t kOtherTimeTarget = 2;
inline constexpr std::array<const char*, 3> kColourTargetNames = {"Background", "Computer time",
                                                                  "other time"};

// The field that target edits: BackColor, FontColor0 or FontColor1. A number outside 0..2
// edits the background, so no number can reach past the three.
std::uint32_t& TargetColour(ClockSettings& settings, std::int16_t target);

// The target after the list reports its selection: the selected entry, or the current target
// when nothing (or no entry of the three) is selected.
std::int16_t TargetFromSelection(std::int64_t selection, std::int16_t current);

// The three bars, in the order of their bits in the colour.
enum class ColourChannel { Red = 0, Green = 1, Blue = 2 };
inline constexpr std::array<ColourChannel, 3> kColourChannels = {
    ColourChannel::Red, ColourChannel::Green, ColourChannel::Blue};
constexpr std::uint8_t kChannelTop = 255;

constexpr unsigned ChannelShift(ColourChannel channel) {
  return static_cast<unsigned>(channel) * 8;
}

constexpr std::uint8_t ChannelValue(std::uint32_t colour, ColourChannel channel) {
  return static_cast<std::uint8_t>((colour >> ChannelShift(channel)) & 0xFF);
}

// The colour with the channel's eight bits replaced by value and bits 24-31 cleared, as every
// colour edited on the page has them.
constexpr std::uint32_t WithChannel(std::uint32_t colour, ColourChannel channel,
                                    std::uint8_t value) {
  const unsigned shift = ChannelShift(channel);
  return (colour & kColourMask & ~(std::uint32_t{0xFF} << shift)) | (std::uint32_t{value} << shift);
}
static_assert(WithChannel(0x00123456, ColourChannel::Green, 0xAB) == 0x0012AB56);

// The channel's new value after a scroll code, or none for a code that changes nothing
// (SB_ENDSCROLL and above). thumb is the position a thumb code carries; the bar's range is
// 0..255, and a larger position is taken as 255 so that it never reaches the next channel.
// Page steps stop at 0, 16, 32, ..., 240, 255 from either end: page-up from 255 gives 240.
std::optional<std::uint8_t> ChannelStep(ScrollCode code, std::uint8_t value, std::uint16_t thumb);
