#include "dialogs/control_names.h"

namespace {
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Window class names compare without regard to case.
bool SameClass(const char* a, const char* b) {
  for (; *a != '\0' && *b != '\0'; ++a, ++b) {
    if (Lower(*a) != Lower(*b)) return false;
  }
  return *a == *b;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\r' || c == '\n' || c == '\t';
}
}  // namespace

NameSource NameSourceFor(const char* className, bool readOnly) {
  static const char* const kUnlabelled[] = {"ScrollBar", "msctls_updown32", "ListBox", "ComboBox"};
  for (const char* unlabelled : kUnlabelled) {
    if (SameClass(className, unlabelled)) return NameSource::LabelBefore;
  }
  if (SameClass(className, "Edit")) return readOnly ? NameSource::OwnText : NameSource::LabelBefore;
  if (SameClass(className, "SysTabControl32")) return NameSource::SelectedTab;
  return NameSource::Platform;
}

std::size_t SpokenName(const char* text, Mnemonics mnemonics, char* name, std::size_t size) {
  if (size == 0) return 0;
  std::size_t length = 0;
  bool pendingBlank = false;
  for (const char* at = text; *at != '\0' && length + 1 < size; ++at) {
    const char c = *at;
    if (c == '&' && mnemonics == Mnemonics::Marked) {
      if (at[1] != '&') continue;
      ++at;
    }
    if (IsBlank(c)) {
      // Blanks between words become one; those at either end go.
      pendingBlank = length > 0;
      continue;
    }
    if (pendingBlank) {
      // A blank only with a character after it, so a cut never ends in one.
      if (length + 2 >= size) break;
      name[length++] = ' ';
      pendingBlank = false;
    }
    name[length++] = c;
  }
  name[length] = '\0';
  return length;
}
