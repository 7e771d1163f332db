#include "settings/run_value.h"

namespace {
constexpr wchar_t kQuote = L'"';

bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t';
}
}  // namespace

std::size_t PathOfRunText(std::wstring_view stored, wchar_t* path) {
  // No path holds a quote, so removing every one removes the pair around it.
  std::size_t length = 0;
  for (const wchar_t c : stored) {
    if (c != kQuote && (length > 0 || !IsBlank(c))) path[length++] = c;
  }
  while (length > 0 && IsBlank(path[length - 1])) --length;
  return length;
}

bool RunTextOfPath(std::wstring_view path, wchar_t* text, std::size_t size) {
  // Two quotes and the zero.
  constexpr std::size_t kFrame = 3;
  if (size < kFrame || path.size() > size - kFrame) return false;
  std::size_t at = 0;
  text[at++] = kQuote;
  for (const wchar_t c : path) text[at++] = c;
  text[at++] = kQuote;
  text[at] = L'\0';
  return true;
}
