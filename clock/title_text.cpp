#include "clock/title_text.h"

#include <cstdio>

#include "core/written_length.h"

namespace {
constexpr std::int32_t kSpeedPerPercent = 1'000'000;
}

std::size_t FormatTitle(char (&text)[kTitleTextSize], std::int32_t speed) {
  const int written = std::snprintf(text, kTitleTextSize, "%s - (Speed:%d.%06d%%)", kProgramName,
                                    static_cast<int>(speed / kSpeedPerPercent),
                                    static_cast<int>(speed % kSpeedPerPercent));
  return WrittenLength(written, kTitleTextSize);
}
