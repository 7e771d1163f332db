/*
 * Checks the rules that turn stored bytes into a settings record and back. The tests go from the
 * inside out: first the two rules that read one number or one text, then LoadFields over a whole
 * store, then StoreFields and the round trip through both. Most cases are tables with literal
 * expected values; the random test instead compares LoadFields with the separately written rules
 * in namespace reference. Each test builds its own stores, so the tests share only constants and
 * can run in any order.
 */
#include "settings/load_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "settings/clock_settings.h"
#include "tests/settings/load_rules_reference.h"
#include "tests/settings/settings_test_support.h"

namespace {

// It must differ from 0 and from the other start times expected below. With 0, a saved start would
// count as unset and be replaced at the next load, and the tests could not tell "now" from a start
// that was really stored.
constexpr ClockTicks kNow = 125'911'584'000'000;  // any moment; the rules must pass it through

// The stored values, in the order they are read and written.
std::vector<std::string> ValueNames() {
  std::vector<std::string> names;
  for (const StoredValueRow& value : StoredValues()) names.push_back(value.Name);
  return names;
}
// Built once and then only read: the order tests compare whole read and write sequences with it,
// and the random test takes from it the names to fill.
const std::vector<std::string> kValueNames = ValueNames();

// Loads into a record from Junk() and not a default one, so a field that LoadFields left unset
// would not pass by already holding its default. The store is not const because it notes the order
// of the reads.
ClockSettings Loaded(MemoryStore& store, ClockTicks now = kNow) {
  ClockSettings settings = Junk();
  LoadFields(store, now, settings);
  return settings;
}

std::string Repeated(char c, std::size_t count) {
  // The parentheses matter: with braces the initializer-list constructor would be chosen, and the
  // arguments would no longer mean a count and a fill character.
  return std::string(count, c);
}

// --- ReadDwordRule -------------------------------------------------------------------------

struct DwordCase {
  const char* What;
  // Separate from Stored because an empty value that exists and a missing value are two cases,
  // though both have no bytes.
  bool Found;
  Bytes Stored;
  std::uint32_t Expected;  // with the default 0x11223344
};

// The default has four different bytes, so a result shows which of them were replaced. In memory
// order it is 44 33 22 11; the stored bytes AA BB overwrite the first two, giving AA BB 22 11,
// which reads as 0x1122BBAA. A value longer than four bytes is refused whole, not cut to its first
// four.
TEST(ReadDwordRule, TakesUpToFourBytesOverTheDefault) {
  const DwordCase cases[] = {
      {"missing", false, {}, 0x11223344},
      {"four bytes, little-endian", true, {0x78, 0x56, 0x34, 0x12}, 0x12345678},
      {"all bits set", true, {0xFF, 0xFF, 0xFF, 0xFF}, 0xFFFFFFFF},
      {"three bytes replace the low three", true, {0xAA, 0xBB, 0xCC}, 0x11CCBBAA},
      {"two bytes replace the low two", true, {0xAA, 0xBB}, 0x1122BBAA},
      {"one byte replaces the low one", true, {0x00}, 0x11223300},
      {"an empty value keeps the default", true, {}, 0x11223344},
      {"five bytes are too long", true, {1, 2, 3, 4, 5}, 0x11223344},
      {"eight bytes are too long", true, {1, 2, 3, 4, 5, 6, 7, 8}, 0x11223344},
  };
  for (const DwordCase& c : cases) {
    EXPECT_EQ(c.Expected, ReadDwordRule({c.Found, c.Stored}, 0x11223344)) << c.What;
  }
}

// --- ReadStringRule ------------------------------------------------------------------------

struct StringCase {
  // Used for ReadStringRule alone and again for FontName through LoadFields, where the same kinds
  // of value meet the shorter face field.
  const char* What;
  bool Found;
  Bytes Stored;
  std::string Expected;
};

// The limit is 261 bytes including a terminating zero. So 261 bytes pass when the last is zero and
// fail when none is, since no room is left to add one; 262 bytes fail even though their last byte
// is zero.
TEST(ReadStringRule, ChoosesTheStoredTextOrTheDefault) {
  const std::string longText = Repeated('x', 260);
  Bytes filled = TextBytes(Repeated('y', 261));
  Bytes filledWithZero = TextBytes(Repeated('z', 260) + '\0');
  // The text with a zero inside is built with its length, 6 + 1 + 4 = 11; without it std::string
  // would stop at the zero and "junk" would not be in the stored bytes.
  const StringCase cases[] = {
      {"missing", false, {}, "Arial"},
      {"without terminating zero", true, TextBytes("Verdana"), "Verdana"},
      {"with terminating zero", true, TextBytes(std::string("Verdana") + '\0'), "Verdana"},
      {"up to the first zero", true, TextBytes(std::string("Tahoma\0junk", 11)), "Tahoma"},
      {"empty value", true, {}, ""},
      {"a lone zero", true, {0}, ""},
      {"260 characters without zero", true, TextBytes(longText), longText},
      {"261 bytes ending in zero", true, filledWithZero, Repeated('z', 260)},
      {"261 bytes without zero", true, filled, "Arial"},
      {"262 bytes, too long", true, TextBytes(Repeated('w', 261) + '\0'), "Arial"},
      {"300 bytes, too long", true, TextBytes(Repeated('v', 300)), "Arial"},
      {"bytes above 0x7F kept", true, {0x82, 0x6C, 0x82, 0x72}, "\x82\x6C\x82\x72"},
  };
  for (const StringCase& c : cases) {
    // Larger than the longest accepted text, 260 characters and a zero, so nothing is cut here and
    // only the choice between stored text and default is tested.
    char destination[300];
    // Leaves no zero in the array, so the string read back below ends where the rule itself put a
    // terminator.
    std::memset(destination, '#', sizeof destination);
    ReadStringRule({c.Found, c.Stored}, "Arial", destination);
    EXPECT_EQ(c.Expected, std::string(destination)) << c.What;
  }
}

// A text that passes the 261-byte limit can still be longer than the destination. It is then cut
// to leave one byte for the zero, and the default is not used.
TEST(ReadStringRule, CutsToTheDestinationAndClearsItsTail) {
  struct Case {
    std::size_t StoredLength;
    std::size_t ExpectedLength;
  };
  // With 32 bytes of room, 30 and 31 characters fit, while 32 and 260 are cut to 31. 260 is the
  // longest text that is still accepted; one more character without a zero would bring in the
  // default.
  for (const Case c : {Case{30, 30}, Case{31, 31}, Case{32, 31}, Case{260, 31}}) {
    // One byte more than the span handed to the rule; that last byte is the guard checked at the
    // end of the loop.
    char face[kFontNameSize + 1];
    std::memset(face, '#', sizeof face);
    ReadStringRule({true, TextBytes(Repeated('m', c.StoredLength))}, "Arial",
                   std::span(face, kFontNameSize));
    EXPECT_EQ(Repeated('m', c.ExpectedLength), std::string(face)) << c.StoredLength;
    // Starts at the terminator and covers the whole tail: bytes 30 and 31 for a name of 30
    // characters, byte 31 alone for the longer ones. A '#' left there would mean old contents
    // survive behind a shorter name.
    for (std::size_t i = c.ExpectedLength; i < kFontNameSize; ++i) {
      EXPECT_EQ('\0', face[i]) << "byte " << i << " of a " << c.StoredLength << "-byte name";
    }
    EXPECT_EQ('#', face[kFontNameSize]) << "written beyond the destination";
  }
}

TEST(ReadStringRule, CopesWithAnyDefaultAndDestination) {
  char face[8] = "old";
  ReadStringRule({}, "", face);
  EXPECT_STREQ("", face);

  // The default is cut like a stored text: eight bytes hold seven characters and the zero.
  ReadStringRule({}, "A default longer than eight", face);
  EXPECT_STREQ("A defau", face);

  std::strcpy(face, "Courier");
  // Source and destination overlap here. Clearing the destination before the default is read would
  // lose the text, and without clearing afterwards the "ier" of "Courier" would remain.
  ReadStringRule({}, std::string_view(face, 4), face);  // the default is the destination itself
  EXPECT_STREQ("Cour", face);

  // Room for the terminator only, so even a text that was found leaves an empty string.
  char single[1] = {'#'};
  ReadStringRule({true, TextBytes("Arial")}, "Arial", single);
  EXPECT_EQ('\0', single[0]);
  // Nothing can be compared after this call; the test is that a destination of size 0 is not
  // written to, where a size minus one would wrap around.
  ReadStringRule({true, TextBytes("Arial")}, "Arial", std::span<char>());  // nothing to write
}

// --- LoadFields ----------------------------------------------------------------------------

TEST(LoadFields, WithoutTheKeyEveryFieldTakesItsDefaultAndTheStartIsNow) {
  EmptySettingsStore empty;
  ClockSettings settings = Junk();
  LoadFields(empty, kNow, settings);

  EXPECT_EQ(50, settings.XPosi);
  EXPECT_EQ(70, settings.YPosi);
  EXPECT_EQ(350, settings.XSize);
  EXPECT_EQ(135, settings.YSize);
  EXPECT_EQ(0x00FFFFFFu, settings.FontColor0);
  EXPECT_EQ(0x0000FFFFu, settings.FontColor1);
  EXPECT_EQ(0u, settings.BackColor);
  EXPECT_EQ(1, settings.Italic);
  EXPECT_EQ(0, settings.Underline);
  EXPECT_EQ(0, settings.Bold);
  EXPECT_STREQ("Arial", settings.FontName);
  EXPECT_EQ(18, settings.FontSize);
  EXPECT_EQ(0, settings.TopWindow);
  EXPECT_EQ(1, settings.NonTitle);
  EXPECT_EQ(3u, settings.TimeFormat);
  EXPECT_EQ(0u, settings.Language);
  EXPECT_EQ(99'999'900, settings.Speed);
  EXPECT_EQ(1u, settings.BASE);
  // Both halves are missing and take their default 0, and a joined 0 is replaced by the time
  // passed in. It is the one field here whose expected value comes from the caller.
  EXPECT_EQ(kNow, settings.StartTime);
  EXPECT_EQ(0, settings.SeeThrough);
  EXPECT_EQ(0, settings.ClickThrough);
  EXPECT_EQ(100u, settings.Opacity);
  EXPECT_EQ(1, settings.TrayIcon);
  EXPECT_EQ(0, settings.Outline);

  MemoryStore store;  // a key without values reads the same
  ExpectSameSettings(settings, Loaded(store));
}

TEST(LoadFields, ReadsEveryValueOnceInOrder) {
  MemoryStore store;
  Loaded(store);
  // Comparing the whole sequence catches a value left out, read twice or moved, which the field
  // values alone might not show.
  EXPECT_EQ(kValueNames, store.ReadOrder);
}

struct FieldCase {
  const char* Name;
  std::uint32_t Stored;
  // 64 bits wide so that one column can hold both a negative position such as -200 and an unsigned
  // colour such as 0xFFFFFFFF without either turning into the other.
  std::int64_t Expected;
};

// The cases sit at the edges of each rule. Sizes keep their low 16 bits, so 0x00012345 gives
// 0x2345; flags keep the lowest bit, so 2 is off and 3 is on; a font size is a signed remainder by
// 33, so 40 gives 7 and -34 gives -1; opacity is clamped to 40..100 as a signed number, so
// 0xFFFFFFFF gives 40 and not 100.
TEST(LoadFields, AppliesEachValuesRule) {
  const FieldCase cases[] = {
      {"XPosi", 0xFFFFFF38, -200},  // taken as stored, off-screen or not
      {"YPosi", 0x80000000, std::numeric_limits<std::int32_t>::min()},
      {"XSize", 0x00012345, 0x2345},
      {"XSize", 0xFFFFFFFF, 0xFFFF},
      {"YSize", 0x7FFF0000, 0},
      {"FontColor0", 0xFF123456, 0xFF123456},  // no mask on colours
      {"FontColor1", 0xFFFFFFFF, 0xFFFFFFFF},
      {"BackColor", 0x00808080, 0x00808080},
      {"Italic", 2, 0},
      {"Italic", 0, 0},
      {"Underline", 3, 1},
      {"Bold", 0xFFFFFFFF, 1},
      {"FontSize", 40, 7},
      {"FontSize", 32, 32},
      {"FontSize", 33, 0},
      {"FontSize", 0xFFFFFFFB, -5},  // -5: the remainder keeps the sign
      {"FontSize", 0xFFFFFFDE, -1},  // -34
      {"FontSize", 0xFFFFFFFF, -1},
      // Both ends of the 16-bit range and either side of them are plain 32-bit numbers: a
      // 16-bit -5 saved zero-extended as 65531 loads as 65531 % 33.
      {"FontSize", 0, 0},
      {"FontSize", 0x7FFF, 31},
      {"FontSize", 0x8000, 32},
      {"FontSize", 65531, 26},
      {"FontSize", 0xFFFE, 29},
      {"FontSize", 0xFFFF, 30},
      {"FontSize", 0x10000, 31},
      {"FontSize", 0xFFFF8000, -32},  // -32768
      {"FontSize", 0xFFFF7FFF, 0},    // -32769
      {"FontSize", 0x80000000, -2},   // INT32_MIN % 33
      {"FontSize", 0x7FFFFFFF, 1},    // INT32_MAX % 33
      {"TopWindow", 0x10, 0},
      {"NonTitle", 0, 0},
      {"TimeFormat", 15, 7},
      {"TimeFormat", 0xFFFFFFF8, 0},
      {"Language", 3, 1},
      {"Speed", 0xFFFFFFFF, -1},  // taken as stored; the time model copes
      {"Speed", 0x7FFFFFFF, std::numeric_limits<std::int32_t>::max()},
      {"BASE", 2, 0},
      {"BASE", 0, 0},
      // The desktop's switches: only 1 turns see-through, click-through or the outline on,
      // only 0 turns the icon off.
      {"SeeThrough", 1, 1},
      {"SeeThrough", 2, 0},
      {"SeeThrough", 0xFFFFFFFF, 0},
      {"SeeThrough", 0x10001, 0},  // its low 16 bits alone would say 1
      {"ClickThrough", 1, 1},
      {"ClickThrough", 3, 0},
      {"ClickThrough", 0x10001, 0},
      {"TrayIcon", 0, 0},
      {"TrayIcon", 2, 1},
      {"TrayIcon", 0x10000, 1},  // its low 16 bits alone would say 0
      {"Outline", 1, 1},
      {"Outline", 0, 0},
      {"Outline", 2, 0},
      {"Outline", 0xFFFFFFFF, 0},
      {"Outline", 0x10001, 0},  // its low 16 bits alone would say 1
      {"Opacity", 70, 70},
      {"Opacity", 55, 55},  // between the menu's steps: kept
      {"Opacity", 40, 40},
      {"Opacity", 39, 40},
      {"Opacity", 0, 40},
      {"Opacity", 101, 100},
      {"Opacity", 0x7FFFFFFF, 100},
      {"Opacity", 0xFFFFFFFF, 40},  // -1: a percent below the least
      {"Opacity", 0x80000000, 40},
  };
  for (const FieldCase& c : cases) {
    // A new store for each case, holding only the value under test, so repeated names in the table
    // cannot affect one another.
    MemoryStore store;
    store.PutDword(c.Name, c.Stored);
    const ClockSettings settings = Loaded(store);
    EXPECT_EQ(c.Expected, NumberField(settings, c.Name)) << c.Name << " stored as " << c.Stored;
  }
  // Every number of one field has its cases here (the start time's halves have a test of
  // their own), so a value added to the store comes with its rule's.
  for (const StoredValueRow& value : StoredValues()) {
    // Being a std::string, it makes the comparison in the search below one of characters; the Name
    // in a case is a bare pointer.
    const std::string name = value.Name;
    if (value.Kind == StoredKind::Text || name == "StartTime" || name == "StartTime2") continue;
    EXPECT_TRUE(std::any_of(std::begin(cases), std::end(cases),
                            [&name](const FieldCase& c) { return c.Name == name; }))
        << "no case of " << name;
  }
}

TEST(LoadFields, AMissingOrOddValueLeavesTheOthersAlone) {
  MemoryStore store;
  store.PutDword("XPosi", 10);
  store.Put("YPosi", {0x01, 0x02});                                // short: low bytes only
  store.Put("XSize", {1, 2, 3, 4, 5, 6, 7, 8});                    // too long: default
  store.Values["YSize"] = {StoredType::String, TextBytes("400")};  // any type, raw bytes
  store.PutDword("Speed", 12345);
  const ClockSettings settings = Loaded(store);

  // Starts from the record's own initial values, so the test also needs these to agree with the
  // load defaults for the fields not set here.
  ClockSettings expected;
  expected.XPosi = 10;
  expected.YPosi = 0x0201;  // over the default 70 = 0x46, both of its low bytes replaced
  expected.XSize = 350;
  expected.YSize = 0x3034;  // the bytes '4' '0' '0', then only their low 16 bits
  expected.Speed = 12345;
  // Has to be set by hand: the store has no start time, so the load puts in the current time.
  expected.StartTime = kNow;
  ExpectSameSettings(expected, settings);
}

// Two limits act in turn. 40 characters pass the 261-byte read and are cut to 31 by the face
// field; 300 fail the read, so the name becomes the default and not the first 31 of them.
TEST(LoadFields, FontNameEmptyMissingOrTooLong) {
  const StringCase cases[] = {
      {"missing", false, {}, "Arial"},
      {"stored empty", true, {}, ""},
      {"stored without zero", true, TextBytes("Lucida Console"), "Lucida Console"},
      {"longer than the face field", true, TextBytes(Repeated('q', 40)), Repeated('q', 31)},
      {"longer than the read buffer", true, TextBytes(Repeated('q', 300)), "Arial"},
  };
  for (const StringCase& c : cases) {
    MemoryStore store;
    if (c.Found) store.Values["FontName"] = {StoredType::String, c.Stored};
    EXPECT_EQ(c.Expected, std::string(Loaded(store).FontName)) << c.What;
  }
}

// The value is high * 2^32 + low, read as a signed 64-bit number, and only the joined value is
// tested for 0. So low 0 with high 1 stays 4294967296, although one half is zero, and two halves
// of all ones give -1.
TEST(LoadFields, StartTimeJoinsItsHalvesAndZeroMeansNow) {
  struct Case {
    const char* What;
    const std::uint32_t* Low;  // nullptr: missing
    const std::uint32_t* High;
    ClockTicks Expected;
  };
  // Named constants because the table takes their addresses; a null pointer can then stand for a
  // missing half, apart from a stored 0.
  const std::uint32_t zero = 0, one = 1, five = 5, all = 0xFFFFFFFF, top = 0x80000000,
                      belowTop = 0x7FFFFFFF;
  const Case cases[] = {
      {"both missing", nullptr, nullptr, kNow},
      {"both stored as 0", &zero, &zero, kNow},
      {"low missing, high 0", nullptr, &zero, kNow},
      {"low 0, high 1", &zero, &one, ClockTicks{1} << 32},
      {"low 5, high missing", &five, nullptr, 5},
      {"both halves all ones", &all, &all, -1},
      {"high half with its top bit", &zero, &top, std::numeric_limits<ClockTicks>::min()},
      {"largest tick", &all, &belowTop, std::numeric_limits<ClockTicks>::max()},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    if (c.Low != nullptr) store.PutDword("StartTime", *c.Low);
    if (c.High != nullptr) store.PutDword("StartTime2", *c.High);
    EXPECT_EQ(c.Expected, Loaded(store).StartTime) << c.What;
  }
}

// Whatever bytes the store holds, every field comes out as the rules, stated apart, say, and
// within its rule's range; the sanitizers catch any overrun or undefined arithmetic on the way.
// (tests/fuzz runs the same checks over inputs that a fuzzer chooses.)
TEST(LoadFields, AnyStoredBytesGiveFieldsByTheirRules) {
  // The seed is fixed, so a failing round number can be reached again by running the same build.
  std::mt19937 random(20261220);
  std::uniform_int_distribution<int> byte(0, 255);
  // Goes past the four bytes that a number may have, so both short values laid over the default
  // and values too long to use turn up.
  std::uniform_int_distribution<std::size_t> numberLength(0, 8);
  // Reaches across both text limits, the 31 characters of the field and the 261 bytes of the read.
  std::uniform_int_distribution<std::size_t> textLength(0, 300);
  for (int round = 0; round < 2000; ++round) {
    MemoryStore store;
    for (const std::string& name : kValueNames) {
      // Holds for 16 of the 256 byte values, so about one value in sixteen is missing.
      if (byte(random) < 16) continue;  // now and then a missing value
      const std::size_t length = name == "FontName" ? textLength(random) : numberLength(random);
      Bytes data(length);
      // A first draw below 8, one time in 32, forces a zero; otherwise a second draw gives the
      // byte. The extra zeros make it more likely that a text ends early.
      for (std::uint8_t& b : data)
        b = static_cast<std::uint8_t>(byte(random) < 8 ? 0 : byte(random));
      store.Put(name, data);
    }
    const ClockSettings s = Loaded(store);
    // Gives a view of the store's own bytes, not a copy, so the store must stay unchanged while
    // the expected record is being computed.
    const auto lookup = [&store](const char* name) -> reference::Stored {
      const auto found = store.Values.find(name);
      if (found == store.Values.end()) return std::nullopt;
      return std::span<const std::uint8_t>(found->second.Data);
    };
    // Compares a list of field names with an empty list, so a failure prints which fields differ.
    // ASSERT ends the test at the first bad round, which keeps the output short.
    ASSERT_EQ(reference::DifferingFields(reference::ExpectedLoad(lookup, kNow), s),
              std::vector<std::string>{})
        << "round " << round;
    // Does not rest on the expected record, so it would also catch a mistake made in the same way
    // by the loader and by the reference rules.
    ASSERT_EQ(reference::FieldsOutOfRange(s), std::vector<std::string>{}) << "round " << round;
  }
}

// --- StoreFields ---------------------------------------------------------------------------

TEST(StoreFields, WritesEveryValueAsStored) {
  MemoryStore store;
  StoreFields(FullRecord(), store);
  EXPECT_EQ(kValueNames, store.WriteOrder);
  // The expected numbers name every value but the face name, in the store's order, so the
  // value names and their order are stated here apart from the program's own list.
  std::vector<std::string> listed;
  for (const StoredNumber& number : kFullRecordNumbers) listed.push_back(number.Name);
  // The number table has no entry for the text value, so its name is put in at its place in the
  // store's order, right after "Bold".
  listed.insert(std::find(listed.begin(), listed.end(), "Bold") + 1, "FontName");
  EXPECT_EQ(listed, store.WriteOrder);

  // A store written from an untouched record. Each number of the full record must differ from the
  // one here, otherwise a field that was not saved properly could go unnoticed.
  MemoryStore defaults;
  StoreFields(ClockSettings{}, defaults);
  for (const StoredNumber& number : kFullRecordNumbers) {
    EXPECT_EQ((StoredValue{StoredType::Dword, DwordBytes(number.Value)}), store.Values[number.Name])
        << number.Name;
    EXPECT_NE(defaults.Values[number.Name], store.Values[number.Name])
        << "FullRecord() leaves " << number.Name << " at its default, so no test sees it saved";
  }
  // No terminating zero.
  EXPECT_EQ((StoredValue{StoredType::String, TextBytes(kFullRecordFontName)}),
            store.Values["FontName"]);
}

// All 32 bytes are 'k', so no zero marks the end, and only the field's size can stop the writer.
// Loading leaves a zero in the field, so such a record has to be built by hand.
TEST(StoreFields, AnUnterminatedFaceNameIsWrittenWithinItsField) {
  ClockSettings settings;
  std::memset(settings.FontName, 'k', kFontNameSize);
  MemoryStore store;
  StoreFields(settings, store);
  EXPECT_EQ(TextBytes(Repeated('k', kFontNameSize)), store.Values["FontName"].Data);
}

// The record, and the record with each field at an extreme of its range, loads back as saved.
TEST(StoreFields, ASavedRecordLoadsBackUnchanged) {
  const struct {
    const char* What;
    // A plain function pointer is enough because none of the lambdas captures anything; each
    // changes its own copy of the full record.
    void (*Change)(ClockSettings&);
  } variants[] = {
      {"as it is", [](ClockSettings&) {}},
      {"lowest position", [](ClockSettings& s) { s.XPosi = s.YPosi = INT32_MIN; }},
      {"highest position", [](ClockSettings& s) { s.XPosi = s.YPosi = INT32_MAX; }},
      {"smallest sizes", [](ClockSettings& s) { s.XSize = s.YSize = 0; }},
      {"whitest colours",
       [](ClockSettings& s) { s.FontColor0 = s.FontColor1 = s.BackColor = 0x00FFFFFF; }},
      {"every flag off",
       [](ClockSettings& s) { s.Italic = s.Underline = s.Bold = s.TopWindow = s.NonTitle = 0; }},
      {"every flag on",
       [](ClockSettings& s) { s.Italic = s.Underline = s.Bold = s.TopWindow = s.NonTitle = 1; }},
      {"a face name of 31 characters",
       [](ClockSettings& s) { std::strcpy(s.FontName, std::string(31, 'N').c_str()); }},
      {"an empty face name", [](ClockSettings& s) { s.FontName[0] = '\0'; }},
      {"largest font size", [](ClockSettings& s) { s.FontSize = 32; }},
      {"smallest font size", [](ClockSettings& s) { s.FontSize = 0; }},
      {"every format bit", [](ClockSettings& s) { s.TimeFormat = 7; }},
      {"English on Earth", [](ClockSettings& s) { s.Language = s.BASE = 0; }},
      {"highest speed", [](ClockSettings& s) { s.Speed = INT32_MAX; }},
      {"lowest speed", [](ClockSettings& s) { s.Speed = INT32_MIN; }},
      {"start at tick 1", [](ClockSettings& s) { s.StartTime = 1; }},
      {"start with a low half of 0", [](ClockSettings& s) { s.StartTime = ClockTicks{1} << 32; }},
      {"start at tick -1", [](ClockSettings& s) { s.StartTime = -1; }},
      {"start at the first tick", [](ClockSettings& s) { s.StartTime = INT64_MIN; }},
      {"start at the last tick", [](ClockSettings& s) { s.StartTime = INT64_MAX; }},
  };
  for (const auto& variant : variants) {
    SCOPED_TRACE(variant.What);
    // Taken anew for each variant, so a change made by one does not carry over to the next.
    ClockSettings settings = FullRecord();
    variant.Change(settings);
    MemoryStore store;
    StoreFields(settings, store);
    ExpectSameSettings(settings, Loaded(store));
  }

  ClockSettings unnamed = FullRecord();
  // Only the first byte is cleared, so the rest of the old name may still stand behind it. The
  // saved text must nevertheless be empty: it ends at the first zero.
  unnamed.FontName[0] = '\0';
  MemoryStore store;
  StoreFields(unnamed, store);
  EXPECT_EQ(Bytes{}, store.Values["FontName"].Data) << "an empty face name is an empty text";
}

// A negative FontSize only comes from a hand-edited store. It is saved as its 16 bits,
// zero-extended, and that positive number loads as its own remainder by 33.
TEST(StoreFields, ANegativeFontSizeIsSavedAsItsSixteenBitsAndLoadsAsTheirRemainder) {
  // Traced for the last row: 0xFFFFFFE0 is -32 and loads as -32; its 16 bits are 0xFFE0, saved as
  // 65504; 65504 is 33 * 1984 + 32, so the next load gives 32. The sign is lost at the save, not
  // at the first load.
  const struct {
    std::uint32_t Stored;
    std::int16_t Loaded;
    std::uint32_t Saved;
    std::int16_t LoadedAgain;
  } cases[] = {
      {0xFFFFFFFB, -5, 65531, 26},
      {0xFFFFFFFF, -1, 0xFFFF, 30},
      {0xFFFFFFE0, -32, 65504, 32},
  };
  for (const auto& c : cases) {
    MemoryStore store;
    store.PutDword("FontSize", c.Stored);
    const ClockSettings settings = Loaded(store);
    EXPECT_EQ(c.Loaded, settings.FontSize) << c.Stored;
    // Written over the same store, so the last load of the loop reads the saved number and not the
    // original one.
    StoreFields(settings, store);
    EXPECT_EQ(DwordBytes(c.Saved), store.Values["FontSize"].Data) << c.Stored;
    EXPECT_EQ(c.LoadedAgain, Loaded(store).FontSize) << c.Stored;
  }
}

// A joined 0 becomes the current time in the record only. Saving that record then makes the moment
// permanent.
TEST(StoreFields, AStartTimeOfZeroIsReplacedOnlyAtTheNextLoad) {
  MemoryStore store;
  store.PutDword("StartTime", 0);
  store.PutDword("StartTime2", 0);
  const ClockSettings settings = Loaded(store, kNow);
  EXPECT_EQ(DwordBytes(0), store.Values["StartTime"].Data);  // loading writes nothing
  StoreFields(settings, store);
  // Loads with a later time than before: kNow shows that the saved start was used, whereas kNow +
  // 1 would mean it had been replaced once more.
  EXPECT_EQ(kNow, Loaded(store, kNow + 1).StartTime);
}

}  // namespace
