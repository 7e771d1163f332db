// Whatever the store holds, the clock opens, keeps running and ends normally.
#include "settings/load_rules.h"
#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

// One state of the store to start from. `numbers` become plain DWORDs, while `raw` gives type and
// bytes freely, for values the program would never write itself. `fontName` keeps apart nullopt,
// where no name is given, and an empty string, which is a case of its own. The fields are filled
// by position, so a case that sets `raw` must spell out the three before it. The colours differ
// from the defaults only where the case stores its own: 0xFF123456 is expected on screen as
// 0x00123456, without its top byte.
struct StoredCase {
  const char* name;
  std::map<std::wstring, DWORD> numbers;
  std::optional<std::wstring> fontName = std::nullopt;
  COLORREF text0 = kDefaultText0;  // the colours the lines are expected in
  COLORREF text1 = kDefaultText1;
  StoreContents raw = {};
};

// Type and size are not checked against each other, which lets a case pair REG_BINARY with no
// bytes at all. Text is spelled as UTF-16 bytes, low byte first, and ends in a zero only if the
// case lists one.
StoredValue Bytes(DWORD type, std::vector<BYTE> data) {
  return StoredValue{type, std::move(data)};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoredCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const StoredCase& c, std::ostream* os) {
  *os << c.name;
}

class StoredValuesTest : public ZelvaneTest, public testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValuesTest, ClockOpensTicksAndExitsNormally) {
  const StoredCase& c = GetParam();
  // Filled by position too: numbers, font name, raw values.
  HWND window = StartWith(StoredSettings{c.numbers, c.fontName, c.raw});
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WaitPainted(window, c.text0, c.text1)) << "both lines are drawn";

  // This computer's line keeps ticking, so the timers and the repaint survived the values.
  const Capture shot = CaptureClient(window);
  // The strip is measured from the picture, since font name and size vary with the case and no
  // fixed layout would fit them all. It needs the painted line, hence the wait before it.
  const RECT line1 = shot.Bounds(c.text0);
  const uint64_t first = shot.RowsHash(line1.top, line1.bottom);
  // The same rows are captured anew until they differ; the line shows seconds, so 3 s leaves room
  // for a slow repaint.
  EXPECT_TRUE(WaitUntil(
      [&] { return CaptureClient(window).RowsHash(line1.top, line1.bottom) != first; }, 3s));

  // Asked before the exit, so that a program that died while ticking is told apart from one that
  // fails to close.
  EXPECT_TRUE(app_.Running());
  EXPECT_EQ(ExitThroughMenu(), 0u);
  // Only the count is compared, not the values: a case that stored a single value must still end
  // with the full set.
  EXPECT_EQ(store::ReadAll().size(), StoredValues().size()) << "the settings are saved at exit";
}

// The longest name that fits the platform's LOGFONTW, whose 32 characters include the terminating
// zero. The parentheses matter: braces would make a string of two characters.
const std::wstring kName31(31, L'Q');
const std::wstring kName300(300, L'W');

// Speed counts millionths of a percent, so 100000000 is 100 % and 0x7FFFFFFF would read as
// 2147.483647 %. StartTime2 is the upper half of a signed 64-bit start: 0x80000000 over 0 is the
// smallest value, 0x7FFFFFFF over 0xFFFFFFFF the largest. Case names become part of the test
// names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    OutsideInput, StoredValuesTest,
    testing::Values(
        StoredCase{"SpeedOfLight", {{L"Speed", 100000000}}},
        StoredCase{"SpeedOfLightOnEarth", {{L"Speed", 100000000}, {L"BASE", 0}}},
        StoredCase{"LargestSpeed", {{L"Speed", 0x7FFFFFFF}}},
        StoredCase{"LargestSpeedOnEarth", {{L"Speed", 0x7FFFFFFF}, {L"BASE", 0}}},
        StoredCase{"NegativeSpeed", {{L"Speed", static_cast<DWORD>(-1)}}},
        StoredCase{"SmallestSpeed", {{L"Speed", 0x80000000}, {L"BASE", 0}}},
        StoredCase{"StartTimeFarInThePast", {{L"StartTime", 0}, {L"StartTime2", 0x80000000}}},
        StoredCase{"StartTimeFarInTheFuture",
                   {{L"StartTime", 0xFFFFFFFF}, {L"StartTime2", 0x7FFFFFFF}}},
        StoredCase{"FarFutureStartAtFullSpeed",
                   {{L"StartTime2", 0x7FFFFFFF}, {L"Speed", 99999999}, {L"BASE", 1}}},
        StoredCase{"NegativeFontSize", {{L"FontSize", static_cast<DWORD>(-32)}}},
        StoredCase{"FontName31Characters", {}, kName31},
        StoredCase{"FontName300Characters", {}, kName300},
        StoredCase{"EmptyFontName", {}, std::wstring()},
        StoredCase{
            "ColoursWithHighBits",
            {{L"FontColor0", 0xFF123456}, {L"FontColor1", 0xFF654321}, {L"BackColor", 0xFF000000}},
            std::nullopt,
            0x00123456,
            0x00654321},
        // Values of another type or size than the program writes.
        StoredCase{"SpeedAsText",
                   {},
                   std::nullopt,
                   kDefaultText0,
                   kDefaultText1,
                   {{L"Speed", Bytes(REG_SZ, {'f', 0, 'a', 0, 's', 0, 't', 0})}}},
        StoredCase{"NumbersAsOddSizes",
                   {},
                   std::nullopt,
                   kDefaultText0,
                   kDefaultText1,
                   {{L"XPosi", Bytes(REG_BINARY, {200, 0})},
                    {L"YSize", Bytes(REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8})},
                    {L"Speed", Bytes(REG_BINARY, {})},
                    {L"BackColor", Bytes(REG_BINARY, {0x10})}}},
        StoredCase{"FontNameAsNumber",
                   {},
                   std::nullopt,
                   kDefaultText0,
                   kDefaultText1,
                   {{L"FontName", Bytes(REG_DWORD, {'A', 'B', 'C', 0})}}},
        StoredCase{"FontNameTooLongWithoutEnd",
                   {},
                   std::nullopt,
                   kDefaultText0,
                   kDefaultText1,
                   {{L"FontName", Bytes(REG_BINARY, std::vector<BYTE>(400, 'B'))}}},
        StoredCase{"DesktopValuesOutOfRange",
                   {{L"SeeThrough", 0xFFFFFFFF},
                    {L"ClickThrough", 2},
                    {L"Opacity", 0x80000000},
                    {L"TrayIcon", 0xFFFFFFFF}}},
        StoredCase{"OpacityAboveFull", {{L"Opacity", 0x7FFFFFFF}, {L"SeeThrough", 1}}},
        StoredCase{"OutlineOutOfRange", {{L"Outline", 0xFFFFFFFF}, {L"SeeThrough", 1}}},
        StoredCase{"OutlineAsOddSizes",
                   {{L"SeeThrough", 1}},
                   std::nullopt,
                   kDefaultText0,
                   kDefaultText1,
                   {{L"Outline", Bytes(REG_BINARY, {1, 0, 0, 0, 0})}}},
        StoredCase{"DesktopValuesAsOddSizes",
                   {},
                   std::nullopt,
                   kDefaultText0,
                   kDefaultText1,
                   {{L"SeeThrough", Bytes(REG_BINARY, {1, 0, 0, 0, 0, 0})},
                    {L"ClickThrough", Bytes(REG_SZ, {'1', 0})},
                    {L"Opacity", Bytes(REG_BINARY, {})},
                    {L"TrayIcon", Bytes(REG_BINARY, {0})}}},
        StoredCase{"StartTimeAsText",
                   {},
                   std::nullopt,
                   kDefaultText0,
                   kDefaultText1,
                   {{L"StartTime2", Bytes(REG_SZ, {'x', 0, 'y', 0, 'z', 0, 0, 0})}}}),
    [](const testing::TestParamInfo<StoredCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace e2e
