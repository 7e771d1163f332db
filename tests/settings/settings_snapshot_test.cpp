#include "settings/settings_snapshot.h"

#include <gtest/gtest.h>

#include <cstring>

#include "settings/clock_settings.h"
#include "tests/settings/settings_test_support.h"

namespace {

// Cancel puts back every field that a page changes, from the record as the dialog found it,
// and keeps the live place, size and menu toggles: the six fields no page changes. The record
// at the opening and the live one differ in every field, so a field restored from the wrong
// side shows.
TEST(RestoreSnapshot, PutsBackThePagesFieldsAndKeepsTheLivePlaceSizeAndToggles) {
  const ClockSettings opened = FullRecord();
  const SettingsSnapshot snapshot = TakeSnapshot(opened);

  ClockSettings live = Junk();
  RestoreSnapshot(snapshot, live);

  const ClockSettings junk = Junk();
  ClockSettings expected = opened;
  expected.XPosi = junk.XPosi;
  expected.YPosi = junk.YPosi;
  expected.XSize = junk.XSize;
  expected.YSize = junk.YSize;
  expected.TopWindow = junk.TopWindow;
  expected.NonTitle = junk.NonTitle;
  ExpectSameSettings(expected, live);
  EXPECT_EQ(0, std::memcmp(opened.FontName, live.FontName, kFontNameSize))
      << "the face name comes back as its whole field";
}

}  // namespace
