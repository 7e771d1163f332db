#include "core/bounded_text.h"

namespace {
constexpr int kMostDigits = 20;  // of 2^64 - 1
}  // namespace

BoundedText::BoundedText(char* buffer, std::size_t size) : buffer_(buffer), size_(size) {
  if (size_ > 0) buffer_[0] = '\0';
}

void BoundedText::Put(char byte) {
  if (length_ + 1 >= size_) return;
  buffer_[length_++] = byte;
  buffer_[length_] = '\0';
}

// At least `digits` digits (at most 255), zeros first.
void BoundedText::PutDigits(std::uint64_t magnitude, int digits) {
  char reversed[kMostDigits];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  for (int zeros = digits - count; zeros > 0; --zeros) Put('0');
  while (count > 0) Put(reversed[--count]);
}

BoundedText& BoundedText::Append(const char* text) {
  for (; *text != '\0'; ++text) Put(*text);
  return *this;
}

BoundedText& BoundedText::AppendNumber(std::int64_t value, FieldWidth width) {
  if (value >= 0) return AppendUnsigned(static_cast<std::uint64_t>(value), width);
  Put('-');
  // The magnitude in unsigned arithmetic, where even the most negative value has one. The sign
  // takes one character of the width (-1..254 digits left, never less).
  PutDigits(0 - static_cast<std::uint64_t>(value), width.Count() - 1);
  return *this;
}

BoundedText& BoundedText::AppendUnsigned(std::uint64_t value, FieldWidth width) {
  PutDigits(value, width.Count());
  return *this;
}
