#pragma once
// A text built piece by piece into a buffer that the caller provides, as the printf family
// builds its texts, for the few pieces this program's texts are made of: words, and whole
// numbers with at least a given count of digits. The text is cut where the buffer ends and
// always closed with a zero, so a cut never runs past the buffer.
//
// The program builds its texts with this rather than the runtime's snprintf: the results are
// the same to the byte (the tests hold it against snprintf), and the Windows program does not
// carry the runtime's whole formatter, floating point and all, for these few integer forms.
#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace bounded_text_detail {
// Not constexpr: a width outside the domain that reaches it in a constant evaluation stops the
// compilation there. It never runs.
inline void FieldWidthOutsideZeroTo255() {}
}  // namespace bounded_text_detail

// The field width of a number, as printf's "%0*lld" takes it: the least count of characters
// the number fills, its sign included, with zeros between the sign and the digits; 0 and 1
// leave every number as it is. Its domain is 0..kMost, where the texts are those of snprintf
// to the byte. A negative width, which printf takes for left alignment padded with spaces, is
// none of them: a width written in the code is checked as it compiles, and one counted at run
// time is held to the domain by Clamped.
class FieldWidth {
 public:
  static constexpr int kMost = 255;

  consteval FieldWidth(int width) : count_(Checked(width)) {}

  // Below 0 gives 0, the number as it is (not printf's padding on the right); above kMost
  // gives kMost.
  static constexpr FieldWidth Clamped(int width) {
    return FieldWidth(Unchecked{}, static_cast<std::uint8_t>(std::clamp(width, 0, kMost)));
  }

  constexpr int Count() const { return count_; }

 private:
  struct Unchecked {};
  constexpr FieldWidth(Unchecked, std::uint8_t count) : count_(count) {}

  static consteval std::uint8_t Checked(int width) {
    if (width < 0 || width > kMost) bounded_text_detail::FieldWidthOutsideZeroTo255();
    return static_cast<std::uint8_t>(width);
  }

  std::uint8_t count_;
};

class BoundedText {
 public:
  // An empty text in a buffer of size bytes; with size 0 nothing is ever written.
  BoundedText(char* buffer, std::size_t size);

  // The bytes of a zero-terminated text, as "%s" gives them.
  BoundedText& Append(const char* text);
  // A whole number in decimal, with a minus sign when negative, as "%lld" gives it; with a
  // width, zeros go before its digits until it fills that width, as "%0*lld" gives it.
  BoundedText& AppendNumber(std::int64_t value) { return AppendNumber(value, 1); }
  BoundedText& AppendNumber(std::int64_t value, FieldWidth width);
  BoundedText& AppendUnsigned(std::uint64_t value) { return AppendUnsigned(value, 1); }
  BoundedText& AppendUnsigned(std::uint64_t value, FieldWidth width);

  // The bytes the buffer holds, without the terminating zero: at most size - 1.
  std::size_t Length() const { return length_; }

 private:
  void Put(char byte);
  void PutDigits(std::uint64_t magnitude, int digits);

  char* buffer_;
  std::size_t size_;
  std::size_t length_ = 0;
};
