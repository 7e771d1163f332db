#pragma once
// Where the parts of the clock face go, computed from the client area alone so that the face
// grows and shrinks with the window.
#include <cstdint>

struct ClockFaceLayout {
  std::int32_t Unit;         // h: the smaller of W / 14 and H / 2
  bool LabelsAllowed;        // W / 14 < H / 4
  std::int16_t TextHeight;   // F, the height of the clock font's character cell
  std::int32_t SplitX;       // where each date text ends and each time text begins
  std::int32_t Line1Bottom;  // H / 2
  std::int32_t Line2Top;     // H / 2 + F with labels, else H / 2
  std::int32_t LabelX;       // left end of both labels
  std::int32_t Label1Bottom;
  std::int32_t Label2Top;
};

// The relative font size of the settings pages; each step adds a fiftieth of a unit.
constexpr std::int16_t kLargestFontSize = 32;

// width and height are the client area's; fontSize is the stored relative size, used within
// 0..kLargestFontSize; baseFrame 0 puts the split left of the middle.
ClockFaceLayout ClockLayout(std::int32_t width, std::int32_t height, std::int16_t fontSize,
                            std::uint32_t baseFrame);
