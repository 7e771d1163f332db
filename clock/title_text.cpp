/*
 * Splits the speed into whole percent and millionths for the caption.
 */
#include "clock/title_text.h"

#include <cstdio>

#include "core/bounded_text.h"

namespace {
constexpr std::int32_t kSpeedPerPercent = 1'000'000;
}

std::size_t FormatTitle(char (&text)[kTitleTextSize], std::int32_t speed) {
  // Width 6 keeps leading zeros: 1050000 splits into 1 and 50000, written 1.050000.
  return BoundedText(text, kTitleTextSize)
      .Append(kProgramName)
      .Append(" - (Speed:")
      .AppendNumber(speed / kSpeedPerPercent)
      .Append(".")
      .AppendNumber(speed % kSpeedPerPercent, 6)
      .Append("%)")
      .Length();
}
