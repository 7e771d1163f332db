#pragma once
// How the clock sits on the desktop: see-through, opacity and click-through as the window's
// layered look, the opacity steps of the menu and the mouse wheel. Plain rules over the
// settings; clock/layered_window.h applies them to the window.
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "settings/clock_settings.h"

// The look of the window. Layered is false for the clock of today's defaults: nothing is
// see-through, it is fully opaque and takes its clicks, so the window is a plain one.
struct LayeredLook {
  bool Layered = false;
  bool PassClicks = false;      // clicks and the wheel fall through to what lies below
  bool KeyOut = false;          // pixels of ColourKey are not drawn
  std::uint32_t ColourKey = 0;  // 0x00BBGGRR
  std::uint8_t Alpha = 255;     // of the whole window
};
LayeredLook DesktopLook(const ClockSettings& settings);

// Whether the window's sizing frame is drawn. See-through without a caption shows only the
// text: the frame comes while the pointer is over the clock, so that it can still be sized by
// its frame, and goes when the pointer leaves. A click-through clock is the pointer's only while
// Ctrl takes its clicks back, and shows its frame only then. With a caption, or without
// see-through, the frame is always drawn.
bool FrameDrawn(const ClockSettings& settings, bool pointerOver, bool clicksTaken);

// The colour the face is filled with: BackColor, or while see-through the colour key. The key is
// BackColor unless a text colour equals it (that text would vanish with the background); then
// it is the nearest colour that neither text has, differing from BackColor in its lowest bits.
std::uint32_t FaceBackground(const ClockSettings& settings);

// colour when it is none of the taken colours, else the nearest that is none of them, differing
// from colour in the lowest bits of red: the colour key and the outline are chosen so. At most
// three colours may be taken.
std::uint32_t NudgedApart(std::uint32_t colour, std::initializer_list<std::uint32_t> taken);

// The alpha of a percent of opacity, rounded: 100 gives 255, 40 gives 102.
std::uint8_t OpacityAlpha(std::uint32_t percent);

// The opacity after `notches` steps of ten (positive: more opaque), within 40..100.
std::uint32_t StepOpacity(std::uint32_t percent, int notches);

// The menu's seven opacity items, 100 % down to 40 %, by their place from the first.
constexpr unsigned kOpacityItemCount = 7;
// The opacity of the item at that place; none beyond the last.
std::optional<std::uint32_t> OpacityOfItem(unsigned place);
// The place of the item that shows this opacity; none for a value between the steps.
std::optional<unsigned> ItemOfOpacity(std::uint32_t percent);

// A turn of the wheel in whole notches of 120, with what is left of it for the next turn: a fine
// wheel that reports a notch in several parts moves the opacity once per notch. A turn the
// other way drops what was left.
constexpr int kWheelNotch = 120;
struct WheelTurn {
  int Notches = 0;
  int Left = 0;
};
WheelTurn TurnWheel(int left, int delta);
