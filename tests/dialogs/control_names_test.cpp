/*
 * Checks how a control gets its name in two independent steps, without creating a window.
 * NameSourceFor picks the source of the name from the class name and the read-only flag, and
 * SpokenName cleans a raw text into the caller's buffer and returns its length. Tables of cases
 * drive both, and a last test covers buffers too small for the text.
 */
#include "dialogs/control_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct SourceCase {
  const char* className;
  bool readOnly;
  NameSource source;
};

// The flag is varied for Edit alone, where it moves the source from a label to the field's own
// text. "ScrollBar2" shows that a known name as a mere prefix does not match.
const SourceCase kSources[] = {
    {"ScrollBar", false, NameSource::LabelBefore},
    {"SCROLLBAR", false, NameSource::LabelBefore},  // class names have no case
    {"msctls_updown32", false, NameSource::LabelBefore},
    {"ListBox", false, NameSource::LabelBefore},
    {"ComboBox", false, NameSource::LabelBefore},
    {"Edit", false, NameSource::LabelBefore},
    {"Edit", true, NameSource::OwnText},
    {"Button", false, NameSource::Platform},
    {"Static", false, NameSource::Platform},
    {"SysTabControl32", false, NameSource::SelectedTab},
    {"ScrollBar2", false, NameSource::Platform},
    {"", false, NameSource::Platform},
};

TEST(ControlNames, OnlyControlsWithoutATextOfTheirOwnTakeALabelOrTheirSelection) {
  for (const SourceCase& c : kSources) {
    EXPECT_EQ(NameSourceFor(c.className, c.readOnly), c.source) << c.className;
  }
}

struct SpokenCase {
  const char* text;
  // Marked drops a single "&" and turns "&&" into "&"; Plain keeps both characters.
  Mnemonics mnemonics;
  const char* name;
};

const SpokenCase kSpoken[] = {
    {"&Red", Mnemonics::Marked, "Red"},
    {" &Spaceship Speed ", Mnemonics::Marked, "Spaceship Speed"},
    {"100 micron\nsec", Mnemonics::Marked, "100 micron sec"},
    {"Fish && &Chips", Mnemonics::Marked, "Fish & Chips"},
    {"trailing&", Mnemonics::Marked, "trailing"},
    {"  \r\n ", Mnemonics::Marked, ""},
    {"", Mnemonics::Marked, ""},
    // A field's text keeps its "&" and loses only its padding.
    {"Start Time    2026 12/20 Sun PM 8:12:03.5980    ", Mnemonics::Plain,
     "Start Time 2026 12/20 Sun PM 8:12:03.5980"},
    {" Fish && Chips", Mnemonics::Plain, "Fish && Chips"},
};

TEST(ControlNames, NamesLoseMnemonicsLineBreaksAndPadding) {
  for (const SpokenCase& c : kSpoken) {
    char name[48];
    const std::size_t length = SpokenName(c.text, c.mnemonics, name, sizeof name);
    // Built from the returned length, so a wrong length fails even where the characters are right.
    EXPECT_EQ(std::string(name, length), c.name) << c.text;
    EXPECT_EQ(name[length], '\0') << c.text;
  }
}

TEST(ControlNames, ALongLabelIsCutToTheBuffer) {
  char name[6];
  // Five characters fit beside the terminator, "Pick ", and the space left at the cut goes too,
  // giving length 4.
  const std::size_t length = SpokenName("Pick up color", Mnemonics::Marked, name, sizeof name);
  EXPECT_EQ(std::string(name, length), "Pick");
  const std::size_t exact = SpokenName("abcdefgh", Mnemonics::Marked, name, sizeof name);
  EXPECT_EQ(std::string(name, exact), "abcde");
  // With size 0 there is no room even for the terminator, so only the length is checked.
  EXPECT_EQ(SpokenName("abc", Mnemonics::Marked, name, 0), 0u);
}
}  // namespace
