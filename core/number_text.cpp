#include "core/number_text.h"

#include "core/bounded_text.h"
#include "core/saturating_cast.h"
#include "core/time_rate.h"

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
  BoundedText grouped(text, size);
  if (x < 1000.0) {
    grouped.AppendNumber(Trunc(x)).Append(".").AppendNumber(Trunc(x * 1000.0) % 1000, 3);
  } else if (x < 1'000'000.0) {
    grouped.AppendNumber(Trunc(x * 0.001)).Append(",").AppendNumber(Trunc(x) % 1000, 3);
  } else if (x < 1'000'000'000.0) {
    grouped.AppendNumber(Trunc(x * 1e-6))
        .Append(",")
        .AppendNumber(Trunc(x * 0.001) % 1000, 3)
        .Append(",")
        .AppendNumber(Trunc(x) % 1000, 3);
  } else {
    grouped.AppendNumber(Trunc(x * 1e-9))
        .Append(",")
        .AppendNumber(Trunc(x * 1e-6) % 1000, 3)
        .Append(",")
        .AppendNumber(Trunc(x * 0.001) % 1000, 3)
        .Append(",")
        .AppendNumber(Trunc(x) % 1000, 3);
  }
  return grouped.Length();
}

std::size_t FormatRatePercent(char (&text)[kRateTextSize], double rate) {
  if (!(rate >= 0.0)) rate = 0.0;  // also catches NaN
  if (rate > kLargestShownRate) rate = kLargestShownRate;
  // Half a unit of the last shown decimal is added before truncating, so halves round upward.
  // The thresholds test the rate itself, before that half unit.
  BoundedText percent(text, kRateTextSize);
  if (rate < 0.1) {
    const double p = 100.0 * rate + 5e-9;  // below 10.000000005
    percent.AppendNumber(Trunc(p)).Append(".").AppendNumber(Trunc(p * 1e8) % 100'000'000, 8);
  } else if (rate >= 10.0) {
    const double p = 100.0 * rate + 0.005;  // 1000.005 up to 2147483647.005
    percent.AppendNumber(Trunc(p)).Append(".").AppendNumber(Trunc(p * 100.0) % 100, 2);
  } else {
    const double p = 100.0 * rate + 5e-6;  // 10.000005 up to 1000.000005
    percent.AppendNumber(Trunc(p)).Append(".").AppendNumber(Trunc(p * 100000.0) % 100'000, 5);
  }
  return percent.Length();
}

std::size_t SpeedPercentText(char* text, std::size_t size, std::uint32_t speed) {
  return BoundedText(text, size)
      .AppendUnsigned(speed / 1'000'000)
      .Append(".")
      .AppendUnsigned(speed % 1'000'000, 6)
      .Append("%")
      .Length();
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
  return BoundedText(text, size)
      .Append(" ")
      .Append(metric)
      .Append(" m/s (")
      .Append(kilometric)
      .Append(" km/h)")
      .Length();
}

std::size_t TimeRateText(char* text, std::size_t size, std::int32_t speed,
                         std::uint32_t baseFrame) {
  char percent[kRateTextSize];
  FormatRatePercent(percent, ComputeTimeRate(speed, baseFrame));
  return BoundedText(text, size).Append("Time:").Append(percent).Append("%").Length();
}
