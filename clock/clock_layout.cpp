#include "clock/clock_layout.h"

#include <algorithm>

#include "core/saturating_cast.h"

namespace {
constexpr std::int32_t kUnitColumns = 14;  // the face is about 14 units wide
constexpr std::int32_t kLabelX = 5;
constexpr double kFontSizeStep = 0.02;  // each FontSize step adds a fiftieth of a unit
}  // namespace

ClockFaceLayout ClockLayout(std::int32_t width, std::int32_t height, std::int16_t fontSize,
                            std::uint32_t baseFrame) {
  const std::int32_t columnUnit = width / kUnitColumns;
  const std::int32_t halfHeight = height / 2;
  const std::int32_t unit = std::min(columnUnit, halfHeight);

  // Only a hand-edited store holds a size outside the pages' range. Read as an unsigned 16-bit
  // number, a negative one would make the text some 30000 pixels tall and leave the face
  // blank; it is drawn at the nearest size of the range instead.
  const std::int16_t usedSize = std::clamp<std::int16_t>(fontSize, 0, kLargestFontSize);
  // The product is exact (below 2^36), and so is its double.
  const std::int64_t sizeTimesUnit = std::int64_t{usedSize} * unit;
  const double scaled = static_cast<double>(sizeTimesUnit) * kFontSizeStep + 0.5;
  const std::int64_t extra = SaturatingTrunc<std::int32_t>(scaled);
  // The text height is a 16-bit quantity: it keeps the low 16 bits of the sum, as the
  // 16-bit field it is held in would (a defined conversion; only a client some 20000 pixels
  // tall and 300000 wide could reach it).
  const auto textHeight = static_cast<std::int16_t>(
      static_cast<std::uint16_t>(static_cast<std::uint64_t>(2 * std::int64_t{unit} / 3 + extra)));

  const std::int32_t halfWidth = width / 2;
  const std::int32_t halfText = textHeight / 2;
  const bool labelsAllowed = columnUnit < height / 4;

  ClockFaceLayout layout{};
  layout.Unit = unit;
  layout.LabelsAllowed = labelsAllowed;
  layout.TextHeight = textHeight;
  // |halfWidth|, |halfHeight| <= 2^30 and |textHeight| <= 2^15: no sum below leaves 32 bits.
  layout.SplitX = baseFrame == 0 ? halfWidth - halfText : halfWidth + halfText;
  layout.Line1Bottom = halfHeight;
  layout.Line2Top = labelsAllowed ? halfHeight + textHeight : halfHeight;
  layout.LabelX = kLabelX;
  layout.Label1Bottom = halfHeight - textHeight;
  layout.Label2Top = halfHeight;
  return layout;
}
