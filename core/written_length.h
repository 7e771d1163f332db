#pragma once
// The length of what snprintf left in a buffer: the texts are cut to their buffers, never
// allowed past them, and their callers need the bytes actually written.
#include <cstddef>

inline std::size_t WrittenLength(int result, std::size_t size) {
  if (result < 0 || size == 0) return 0;
  const auto length = static_cast<std::size_t>(result);
  return length < size ? length : size - 1;
}
