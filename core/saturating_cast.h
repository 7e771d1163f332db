#pragma once
// Conversions from double to integer that truncate toward zero like a C++ cast, but are
// defined for every double: values beyond the target's range give its nearest limit and NaN
// gives zero. Values read from the registry can drive the time model to infinity or NaN, and
// a plain cast of those is undefined behaviour.
#include <concepts>
#include <limits>
#include <utility>

template <std::integral Int>
constexpr Int SaturatingTrunc(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;  // NaN
  // Both limits are powers of two (or one less), so these doubles are exact bounds.
  constexpr double kUpperBound = static_cast<double>(Limits::max() / 2 + 1) * 2.0;  // max + 1
  constexpr double kLowerBound = static_cast<double>(Limits::min());
  if (value >= kUpperBound) return Limits::max();
  if (value <= kLowerBound) return Limits::min();
  return static_cast<Int>(value);
}

// A wide integer held within a narrower one's range: values beyond it give its nearest limit.
template <std::integral Int, std::integral Wide>
constexpr Int SaturatingNarrow(Wide value) {
  using Limits = std::numeric_limits<Int>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}
