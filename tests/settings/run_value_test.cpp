/*
 * Checks the two conversions between a program's path and the quoted text stored for it: one
 * strips outer blanks and quotes, the other adds the quotes and refuses a buffer that is too
 * small.
 */
#include "settings/run_value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RunValue, PathOfTheStoredText) {
  struct Case {
    const wchar_t* stored;
    const wchar_t* path;
  };
  const Case cases[] = {
      {L"\"C:\\Clocks\\Zelvane.exe\"", L"C:\\Clocks\\Zelvane.exe"},
      {L"C:\\Clocks\\Zelvane.exe", L"C:\\Clocks\\Zelvane.exe"},
      {L"  \"C:\\My Clocks\\Zelvane.exe\"\t ", L"C:\\My Clocks\\Zelvane.exe"},
      {L"\"C:\\My Clocks\\Zelvane.exe", L"C:\\My Clocks\\Zelvane.exe"},  // an unclosed quote
      // Another program's command line names another path, and so does one with arguments.
      {L"\"C:\\Clocks\\Zelvane.exe\" /min", L"C:\\Clocks\\Zelvane.exe /min"},
      {L"", L""},
      {L"\"\"", L""},
      {L"   ", L""},
  };
  for (const Case& c : cases) {
    const std::wstring stored = c.stored;
    // As long as the stored text, which suffices because these paths are never longer than their
    // text.
    std::wstring path(stored.size(), L'?');
    // The returned length sets where the path ends; no terminating zero is looked for.
    path.resize(PathOfRunText(stored, path.data()));
    EXPECT_EQ(path, c.path);
  }
}

TEST(RunValue, TextOfThePathIsQuotedAndMustFit) {
  const std::wstring path = L"C:\\My Clocks\\Zelvane.exe";
  wchar_t text[64];
  ASSERT_TRUE(RunTextOfPath(path, text, std::size(text)));
  EXPECT_EQ(std::wstring(text), L"\"C:\\My Clocks\\Zelvane.exe\"");

  // The path, two quotes and the zero need exactly size + 3.
  std::wstring exact(path.size() + 3, L'#');
  EXPECT_TRUE(RunTextOfPath(path, exact.data(), exact.size()));
  std::wstring short_(path.size() + 2, L'#');
  EXPECT_FALSE(RunTextOfPath(path, short_.data(), short_.size()));
  EXPECT_EQ(short_, std::wstring(path.size() + 2, L'#')) << "nothing written";
  // Even an empty path needs three characters, two quotes and the zero.
  EXPECT_FALSE(RunTextOfPath(L"", text, 2));
}

}  // namespace
