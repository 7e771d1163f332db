// The store against Wine's registry, in the test prefix. Each test starts without the key.
#include "settings/settings_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock_ticks.h"
#include "settings/clock_settings.h"
#include "settings/registry_key.h"
#include "tests/settings/settings_test_support.h"

namespace {

constexpr const char* kKeyPath = "Software\\Ostrafen\\Zelv";

// UTF-16LE bytes of an ASCII text, without a terminating zero.
Bytes WideBytes(const std::wstring& text) {
  Bytes bytes;
  for (wchar_t c : text) {
    bytes.push_back(static_cast<std::uint8_t>(c));
    bytes.push_back(static_cast<std::uint8_t>(static_cast<unsigned>(c) >> 8));
  }
  return bytes;
}

struct RawValue {
  bool Found = false;
  DWORD Type = 0;
  Bytes Data;
};

// The test's own handle on the key, to plant values and to look at what a save left.
class TestKey {
 public:
  TestKey() {
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kKeyPath, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS) {
      key_.Reset(key);
    }
  }
  HKEY Get() const { return key_.Get(); }

  // A guard byte after the data, so the platform never takes a zero it finds behind a text
  // for one the text was meant to carry.
  void Put(const char* name, DWORD type, const Bytes& data) {
    Bytes guarded = data;
    guarded.push_back(0xFF);
    ASSERT_EQ(ERROR_SUCCESS,
              RegSetValueExA(Get(), name, 0, type, guarded.data(), static_cast<DWORD>(data.size())))
        << name;
  }
  void PutDword(const char* name, std::uint32_t value) { Put(name, REG_DWORD, DwordBytes(value)); }

  RawValue GetWide(const wchar_t* name) const {
    RawValue raw;
    BYTE buffer[1024] = {};
    DWORD size = sizeof buffer;
    raw.Found = RegQueryValueExW(Get(), name, nullptr, &raw.Type, buffer, &size) == ERROR_SUCCESS;
    if (raw.Found) raw.Data.assign(buffer, buffer + size);
    return raw;
  }

  RawValue Get(const char* name) const {
    RawValue raw;
    BYTE buffer[1024] = {};
    DWORD size = sizeof buffer;
    raw.Found = RegQueryValueExA(Get(), name, nullptr, &raw.Type, buffer, &size) == ERROR_SUCCESS;
    if (raw.Found) raw.Data.assign(buffer, buffer + size);
    return raw;
  }

 private:
  OwnedKey key_;
};

bool KeyExists() {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kKeyPath, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  const OwnedKey opened(key);
  return true;
}

class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoveKey();
    ASSERT_FALSE(KeyExists());
    Settings = Junk();
  }
  void TearDown() override { RemoveKey(); }

  // The whole tree, since a hand-edited key may have grown subkeys.
  static void RemoveKey() { RegDeleteTreeA(HKEY_CURRENT_USER, kKeyPath); }
};

TEST_F(SettingsStore, FirstRunTakesEveryDefaultAndStartsNow) {
  ClockTicks before = 0, after = 0;
  CurrentTicks(before);
  LoadSettings();
  CurrentTicks(after);

  ClockSettings expected;
  expected.StartTime = Settings.StartTime;
  ExpectSameSettings(expected, Settings);
  EXPECT_LE(before, Settings.StartTime);
  EXPECT_LE(Settings.StartTime, after);
  EXPECT_FALSE(KeyExists()) << "loading must not create the key";
}

TEST_F(SettingsStore, ASaveLeavesExactlyTheStoredFormat) {
  Settings = FullRecord();
  SaveSettings();

  const TestKey key;
  ASSERT_NE(nullptr, key.Get());
  for (const StoredNumber& number : kFullRecordNumbers) {
    const RawValue raw = key.Get(number.Name);
    ASSERT_TRUE(raw.Found) << number.Name;
    EXPECT_EQ(static_cast<DWORD>(REG_DWORD), raw.Type) << number.Name;
    EXPECT_EQ(DwordBytes(number.Value), raw.Data) << number.Name;
  }
  // The registry holds texts as UTF-16, so the wide view shows what was stored. The text is
  // handed over without its terminating zero; the platform (Wine as NT) counts a zero that
  // follows the data in memory, as the record's face field has, so either may be stored.
  const RawValue face = key.GetWide(L"FontName");
  ASSERT_TRUE(face.Found);
  EXPECT_EQ(static_cast<DWORD>(REG_SZ), face.Type);
  const std::string name = kFullRecordFontName;
  const Bytes text = WideBytes(std::wstring(name.begin(), name.end()));
  Bytes terminated = text;
  terminated.insert(terminated.end(), {0, 0});
  EXPECT_TRUE(face.Data == text || face.Data == terminated);
}

TEST_F(SettingsStore, WriteStringStoresTheTextWithoutATerminatingZero) {
  const TestKey key;
  // Followed in memory by other characters, so nothing invites the platform to add a zero.
  const std::string_view text = std::string_view("Courier New, and more", 11);
  EXPECT_EQ(ERROR_SUCCESS, WriteString(key.Get(), "FontName", text));
  const RawValue face = key.GetWide(L"FontName");
  EXPECT_EQ(static_cast<DWORD>(REG_SZ), face.Type);
  EXPECT_EQ(WideBytes(L"Courier New"), face.Data);

  LoadSettings();
  EXPECT_STREQ("Courier New", Settings.FontName);
}

TEST_F(SettingsStore, ASavedRecordLoadsBackUnchanged) {
  for (ClockTicks start : {ClockTicks{0x0123456789ABCDEF}, ClockTicks{1} << 32, ClockTicks{-1},
                           ClockTicks{0x7FFFFFFF'FFFFFFFF}}) {
    ClockSettings saved = FullRecord();
    saved.StartTime = start;
    Settings = saved;
    SaveSettings();
    Settings = Junk();
    LoadSettings();
    ExpectSameSettings(saved, Settings);
  }
}

// A negative size only comes from a hand-edited store: it loads as stored, is saved as its
// 16 bits zero-extended, and that number loads as its own remainder by 33.
TEST_F(SettingsStore, ANegativeFontSizeIsSavedAsItsSixteenBitsAndLoadsAsTheirRemainder) {
  {
    TestKey key;
    key.PutDword("FontSize", 0xFFFFFFFB);
  }
  LoadSettings();
  EXPECT_EQ(-5, Settings.FontSize);
  SaveSettings();
  EXPECT_EQ(DwordBytes(65531), TestKey().Get("FontSize").Data);
  LoadSettings();
  EXPECT_EQ(26, Settings.FontSize);
}

TEST_F(SettingsStore, AnEmptyFaceNameIsStoredEmptyAndStaysEmpty) {
  Settings = FullRecord();
  Settings.FontName[0] = '\0';
  SaveSettings();
  const RawValue face = TestKey().GetWide(L"FontName");
  EXPECT_EQ(static_cast<DWORD>(REG_SZ), face.Type);
  EXPECT_EQ(Bytes{}, face.Data);
  Settings = Junk();
  LoadSettings();
  EXPECT_STREQ("", Settings.FontName);
}

struct PlantedCase {
  const char* What;
  const char* Name;
  DWORD Type;
  Bytes Data;
  std::int64_t Expected;  // the field after loading
};

TEST_F(SettingsStore, NumbersOfOtherTypesAndSizesFollowTheRules) {
  const PlantedCase cases[] = {
      {"2-byte number replaces the low bytes", "XPosi", REG_DWORD, {0x34, 0x12}, 0x1234},
      {"1-byte REG_BINARY", "XPosi", REG_BINARY, {0xFF}, 0xFF},
      {"8-byte number is too long", "Speed", REG_QWORD, {1, 2, 3, 4, 5, 6, 7, 8}, 99'999'900},
      {"REG_BINARY of 4 bytes", "XSize", REG_BINARY, DwordBytes(0x00012345), 0x2345},
      {"empty REG_DWORD keeps the default", "FontSize", REG_DWORD, {}, 18},
      {"a text's bytes", "TimeFormat", REG_SZ, TextBytes(std::string("6") + '\0'), 6},
      {"2 stored as a flag", "Italic", REG_DWORD, DwordBytes(2), 0},
      {"40 as a size", "FontSize", REG_DWORD, DwordBytes(40), 7},
  };
  for (const PlantedCase& c : cases) {
    RemoveKey();
    {
      TestKey key;
      key.Put(c.Name, c.Type, c.Data);
    }
    Settings = Junk();
    LoadSettings();
    EXPECT_EQ(c.Expected, NumberField(Settings, c.Name)) << c.What;
    EXPECT_EQ(135, Settings.YSize) << c.What << ": the other values keep their defaults";
  }
}

struct PlantedText {
  const char* What;
  DWORD Type;
  Bytes Data;
  std::string Expected;
};

TEST_F(SettingsStore, FaceNamesOfAnyTypeAndSizeFollowTheRules) {
  const PlantedText cases[] = {
      {"REG_SZ without terminating zero", REG_SZ, TextBytes("Lucida Console"), "Lucida Console"},
      {"REG_SZ with terminating zero", REG_SZ, TextBytes(std::string("Tahoma") + '\0'), "Tahoma"},
      {"empty REG_SZ", REG_SZ, {}, ""},
      {"REG_BINARY text", REG_BINARY, TextBytes("Verdana"), "Verdana"},
      {"REG_DWORD holding a text", REG_DWORD, TextBytes(std::string("Abc") + '\0'), "Abc"},
      {"40 characters, cut to the face field", REG_SZ, TextBytes(std::string(40, 'q')),
       std::string(31, 'q')},
      {"300-byte text", REG_SZ, TextBytes(std::string(300, 'w')), "Arial"},
      {"261 bytes without a zero", REG_BINARY, TextBytes(std::string(261, 'y')), "Arial"},
      {"260 bytes without a zero", REG_BINARY, TextBytes(std::string(260, 'z')),
       std::string(31, 'z')},
  };
  for (const PlantedText& c : cases) {
    RemoveKey();
    {
      TestKey key;
      key.Put("FontName", c.Type, c.Data);
    }
    Settings = Junk();
    LoadSettings();
    EXPECT_EQ(c.Expected, std::string(Settings.FontName)) << c.What;
    EXPECT_EQ(350, Settings.XSize) << c.What << ": the other values keep their defaults";
  }
}

TEST_F(SettingsStore, StartTimeHalvesOfZeroMeanNow) {
  {
    TestKey key;
    key.PutDword("StartTime", 0);
    key.PutDword("StartTime2", 0);
  }
  ClockTicks before = 0, after = 0;
  CurrentTicks(before);
  LoadSettings();
  CurrentTicks(after);
  EXPECT_LE(before, Settings.StartTime);
  EXPECT_LE(Settings.StartTime, after);
  EXPECT_EQ(DwordBytes(0), TestKey().Get("StartTime").Data) << "loading writes nothing";

  {
    TestKey key;
    key.PutDword("StartTime2", 7);
  }
  LoadSettings();
  EXPECT_EQ(ClockTicks{7} << 32, Settings.StartTime) << "a low half of 0 is a regular start";
}

TEST_F(SettingsStore, TheRoutinesFallBackOnABadKey) {
  EXPECT_EQ(42u, ReadDword(nullptr, "XPosi", 42));
  char face[kFontNameSize];
  std::strcpy(face, "old");
  ReadString(nullptr, "FontName", "Arial", face);
  EXPECT_STREQ("Arial", face);
  EXPECT_NE(ERROR_SUCCESS, WriteDword(nullptr, "XPosi", 1));
  EXPECT_NE(ERROR_SUCCESS, WriteString(nullptr, "FontName", "Arial"));
}

}  // namespace
