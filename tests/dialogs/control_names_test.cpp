#include "dialogs/control_names.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct SourceCase {
  const char* className;
  bool readOnly;
  NameSource source;
};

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
    {"SysTabControl32", false, NameSource::Platform},
    {"ScrollBar2", false, NameSource::Platform},
    {"", false, NameSource::Platform},
};

TEST(ControlNames, OnlyControlsWithoutATextOfTheirOwnTakeALabel) {
  for (const SourceCase& c : kSources) {
    EXPECT_EQ(NameSourceFor(c.className, c.readOnly), c.source) << c.className;
  }
}

struct LabelCase {
  const char* label;
  const char* name;
};

const LabelCase kLabels[] = {
    {"&Red", "Red"},
    {" &Spaceship Speed ", "Spaceship Speed"},
    {"100 micron\nsec", "100 micron sec"},
    {"Fish && &Chips", "Fish & Chips"},
    {"trailing&", "trailing"},
    {"  \r\n ", ""},
    {"", ""},
};

TEST(ControlNames, LabelsLoseTheirMnemonicsAndLineBreaks) {
  for (const LabelCase& c : kLabels) {
    char name[32];
    const std::size_t length = LabelName(c.label, name, sizeof name);
    EXPECT_EQ(std::string(name, length), c.name) << c.label;
    EXPECT_EQ(name[length], '\0') << c.label;
  }
}

TEST(ControlNames, ALongLabelIsCutToTheBuffer) {
  char name[6];
  const std::size_t length = LabelName("Pick up color", name, sizeof name);
  EXPECT_EQ(std::string(name, length), "Pick");
  const std::size_t exact = LabelName("abcdefgh", name, sizeof name);
  EXPECT_EQ(std::string(name, exact), "abcde");
  EXPECT_EQ(LabelName("abc", name, 0), 0u);
}
}  // namespace
