#pragma once
// A text built piece by piece into a buffer that the caller provides, as the printf family
// builds its texts, for the few pieces this program's texts are made of: words, and whole
// numbers with at least a given count of digits. The text is cut where the buffer ends and
// always closed with a zero, so a cut never runs past the buffer.
//
// The program builds its texts with this rather than the runtime's snprintf: the results are
// the same to the byte (the tests hold it against snprintf), and the Windows program does not
// carry the runtime's whole formatter, floating point and all, for these few integer forms.
#include <cstddef>
#include <cstdint>

class BoundedText {
 public:
  // An empty text in a buffer of size bytes; with size 0 nothing is ever written.
  BoundedText(char* buffer, std::size_t size);

  // The bytes of a zero-terminated text, as "%s" gives them.
  BoundedText& Append(const char* text);
  // A whole number in decimal, with a minus sign when negative and zeros before its digits up
  // to a width of `width` characters, the sign included: "%0*lld" with width, and "%lld" for 1.
  BoundedText& AppendNumber(std::int64_t value, int width = 1);
  BoundedText& AppendUnsigned(std::uint64_t value, int width = 1);

  // The bytes the buffer holds, without the terminating zero: at most size - 1.
  std::size_t Length() const { return length_; }

 private:
  void Put(char byte);
  void PutDigits(std::uint64_t magnitude, int digits);

  char* buffer_;
  std::size_t size_;
  std::size_t length_ = 0;
};
