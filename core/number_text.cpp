#include "core/number_text.h"

#include <cinttypes>
#include <cstdio>

#include "core/saturating_cast.h"
#include "core/time_rate.h"
#include "core/written_length.h"

namespace {

std::int64_t Trunc(double x) {
  return SaturatingTrunc<std::int64_t>(x);
}

// Above this every group would need more than 64 bits; the ulp just below 2^63 is 1024.
constexpr double kLargestGrouped = 0x1p63 - 1024.0;

// The rate whose percentage is the largest 32-bit integer.
constexpr double kLargestShownRate = 21474836.47;

}  // namespace

std::size_t FormatGrouped(char* text, std::size_t size, double x) {
  if (!(x >= 0.0)) x = 0.0;  // also catches NaN
  if (x > kLargestGrouped) x = kLargestGrouped;
  // The groups are cut from the scaled value each time (multiplications, not divisions), so a
  // group shows exactly what the scaled double truncates to.
  int result;
  if (x < 1000.0) {
    result =
        std::snprintf(text, size, "%" PRId64 ".%03" PRId64, Trunc(x), Trunc(x * 1000.0) % 1000);
  } else if (x < 1'000'000.0) {
    result = std::snprintf(text, size, "%" PRId64 ",%03" PRId64, Trunc(x * 0.001), Trunc(x) % 1000);
  } else if (x < 1'000'000'000.0) {
    result = std::snprintf(text, size, "%" PRId64 ",%03" PRId64 ",%03" PRId64, Trunc(x * 1e-6),
                           Trunc(x * 0.001) % 1000, Trunc(x) % 1000);
  } else {
    result = std::snprintf(text, size, "%" PRId64 ",%03" PRId64 ",%03" PRId64 ",%03" PRId64,
                           Trunc(x * 1e-9), Trunc(x * 1e-6) % 1000, Trunc(x * 0.001) % 1000,
                           Trunc(x) % 1000);
  }
  return WrittenLength(result, size);
}

std::size_t FormatRatePercent(char (&text)[kRateTextSize], double rate) {
  if (!(rate >= 0.0)) rate = 0.0;  // also catches NaN
  if (rate > kLargestShownRate) rate = kLargestShownRate;
  // Half a unit of the last shown decimal is added before truncating, so halves round upward.
  // The thresholds test the rate itself, before that half unit.
  int result;
  if (rate < 0.1) {
    const double p = 100.0 * rate + 5e-9;  // below 10.000000005
    result = std::snprintf(text, kRateTextSize, "%" PRId64 ".%08" PRId64, Trunc(p),
                           Trunc(p * 1e8) % 100'000'000);
  } else if (rate >= 10.0) {
    const double p = 100.0 * rate + 0.005;  // 1000.005 up to 2147483647.005
    result = std::snprintf(text, kRateTextSize, "%" PRId64 ".%02" PRId64, Trunc(p),
                           Trunc(p * 100.0) % 100);
  } else {
    const double p = 100.0 * rate + 5e-6;  // 10.000005 up to 1000.000005
    result = std::snprintf(text, kRateTextSize, "%" PRId64 ".%05" PRId64, Trunc(p),
                           Trunc(p * 100000.0) % 100'000);
  }
  return WrittenLength(result, kRateTextSize);
}

std::size_t SpeedPercentText(char* text, std::size_t size, std::uint32_t speed) {
  return WrittenLength(std::snprintf(text, size, "%" PRIu32 ".%06" PRIu32 "%%", speed / 1'000'000,
                                     speed % 1'000'000),
                       size);
}

std::size_t SpeedMetricText(char* text, std::size_t size, std::uint32_t speed) {
  constexpr double kMetresPerSecondPerUnit = 2.99792458;  // c / 10^8
  constexpr double kKmPerHourPerMetrePerSecond = 3.6;
  const double metresPerSecond = static_cast<double>(speed) * kMetresPerSecondPerUnit;
  const double kmPerHour = metresPerSecond * kKmPerHourPerMetrePerSecond;
  char metric[kSpeedTextSize];
  char kilometric[kSpeedTextSize];
  FormatGrouped(metric, sizeof metric, metresPerSecond);
  FormatGrouped(kilometric, sizeof kilometric, kmPerHour);
  return WrittenLength(std::snprintf(text, size, " %s m/s (%s km/h)", metric, kilometric), size);
}

std::size_t TimeRateText(char* text, std::size_t size, std::int32_t speed,
                         std::uint32_t baseFrame) {
  char percent[kRateTextSize];
  FormatRatePercent(percent, ComputeTimeRate(speed, baseFrame));
  return WrittenLength(std::snprintf(text, size, "Time:%s%%", percent), size);
}
