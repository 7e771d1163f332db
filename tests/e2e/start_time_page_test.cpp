// The start-time page as a user works it: the start shown in one line, moved by clicks on the
// arrows of its seven bars within tick 0 and the clock's latest repaint, set to the present by
// "&Computer time", and kept by OK.
#include <chrono>
#include <cstdint>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "core/clock_ticks.h"
#include "resources/resource_ids.h"
#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"
#include "tests/e2e/input.h"

namespace e2e {
namespace {

constexpr ClockTicks kYearStep = 315'569'260'800;
constexpr ClockTicks kLargest = INT64_MAX;

constexpr ClockTicks At(std::uint32_t year, std::uint16_t month, std::uint16_t day,
                        std::uint16_t hour, std::uint16_t minute, std::uint16_t second) {
  return DateToTicks(ClockDate{year, month, 0, day, hour, minute, second, 0});
}
constexpr ClockTicks kStart1998 = At(1998, 5, 30, 23, 48, 16);

constexpr DWORD kLeadingZeros24Hour = 4;  // TimeFormat: «    1998 05/30 » «23:48:16.0000    »

// The wall clock as the program reads it, in ticks.
ClockTicks LocalNow() {
  SYSTEMTIME local{};
  GetLocalTime(&local);
  FILETIME file{};
  SystemTimeToFileTime(&local, &file);
  return ClockTicksFromFileTime(file.dwLowDateTime, file.dwHighDateTime);
}

// The start as the page shows it with TimeFormat 4, to the tick.
std::optional<ClockTicks> ShownStart(const std::wstring& text) {
  unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, tick = 0;
  if (std::swscanf(text.c_str(), L"Start Time    %u %u/%u %u:%u:%u.%u", &year, &month, &day, &hour,
                   &minute, &second, &tick) != 7) {
    return std::nullopt;
  }
  return DateToTicks(
      ClockDate{year, static_cast<std::uint16_t>(month), 0, static_cast<std::uint16_t>(day),
                static_cast<std::uint16_t>(hour), static_cast<std::uint16_t>(minute),
                static_cast<std::uint16_t>(second), static_cast<std::int32_t>(tick)});
}

struct BarClick {
  int bar;
  Arrow arrow;
};

class StartTimePageTest : public ZelvaneTest {
 protected:
  // Starts with the start time stored in its two halves and shows the start-time page.
  HWND Open(ClockTicks start, DWORD timeFormat, DWORD language = 0) {
    const auto bits = static_cast<std::uint64_t>(start);
    StoredSettings settings;
    settings.numbers = {{L"StartTime", static_cast<DWORD>(bits)},
                        {L"StartTime2", static_cast<DWORD>(bits >> 32)},
                        {L"TimeFormat", timeFormat},
                        {L"Language", language}};
    if (!StartWith(settings)) return nullptr;
    return OpenSettingsPage(Clock(), Tab::Start);
  }

  std::wstring Text(HWND dialog) const { return ControlText(PageItem(dialog, IDC_START_TEXT)); }

  // Clicks the arrows in turn and waits until the text shows what `done` looks for; gives that
  // text, or nullopt when the wait runs out. A refused step changes nothing, so it shows only
  // through the clicks after it, which the platform handles in order.
  template <class Done>
  std::optional<std::wstring> ClickAndWait(HWND dialog, const std::vector<BarClick>& clicks,
                                           Done done) {
    for (const BarClick& click : clicks) ClickArrow(PageItem(dialog, click.bar), click.arrow);
    std::wstring text;
    if (!WaitUntil([&] { return done(text = Text(dialog)); })) return std::nullopt;
    return text;
  }
  // `before` is the text as it stood before the clicks, read before they were sent.
  std::optional<std::wstring> ClickAndWaitForChange(HWND dialog,
                                                    const std::vector<BarClick>& clicks,
                                                    const std::wstring& before) {
    return ClickAndWait(dialog, clicks, [&](const std::wstring& text) { return text != before; });
  }

  // Clicks "&Computer time" and waits until the text shows the start it set; nullopt when the
  // wait runs out or the text is no start.
  std::optional<ClockTicks> PressComputerTime(HWND dialog) {
    const std::wstring before = Text(dialog);
    ClickControl(PageItem(dialog, IDC_START_NOW));
    const std::optional<std::wstring> text = ClickAndWaitForChange(dialog, {}, before);
    return text ? ShownStart(*text) : std::nullopt;
  }
};

struct TextCase {
  const char* name;
  DWORD timeFormat;
  DWORD language;
  const wchar_t* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.name;
}

class StartTimeText : public StartTimePageTest, public testing::WithParamInterface<TextCase> {};

// English words whatever the clock face's language, all four decimals of the second.
TEST_P(StartTimeText, ShowsTheStoredStartInTheTimeFormat) {
  const TextCase& c = GetParam();
  HWND dialog = Open(kStart1998, c.timeFormat, c.language);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, StartTimeText,
    testing::Values(
        TextCase{"TwelveHourWithWeekday", 3, 0,
                 L"Start Time    1998 5/30 Sat PM 11:48:16.0000    "},
        TextCase{"EnglishWithJapanese", 3, 1, L"Start Time    1998 5/30 Sat PM 11:48:16.0000    "},
        TextCase{"LeadingZerosWithJapanese", 4, 1, L"Start Time    1998 05/30 23:48:16.0000    "}),
    [](const testing::TestParamInfo<TextCase>& tested) { return tested.param.name; });

// A mean year moves the time of day too; back down it returns to the very tick, and OK stores
// the start in its two halves.
TEST_F(StartTimePageTest, AYearUpThenDownReturnsExactlyAndOkStoresIt) {
  HWND dialog = Open(kStart1998, 3);
  ASSERT_NE(dialog, nullptr);
  const std::wstring before = Text(dialog);
  const std::wstring yearLater = L"Start Time    1999 5/31 Mon AM 5:37:02.0800    ";
  EXPECT_EQ(ClickAndWaitForChange(dialog, {{IDC_START_YEAR, Arrow::Up}}, before), yearLater);
  EXPECT_EQ(ClickAndWaitForChange(dialog, {{IDC_START_YEAR, Arrow::Down}}, yearLater), before);
  ClickControl(GetDlgItem(dialog, IDOK));
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_EQ(store::Dword(L"StartTime"), static_cast<DWORD>(kStart1998));
  EXPECT_EQ(store::Dword(L"StartTime2"), static_cast<DWORD>(kStart1998 >> 32));
}

// Steps at and below tick 0, from valid starts and from stored ones before it: each case ends
// with an accepted step that shows where the refused ones left the start.
struct BoundCase {
  const char* name;
  ClockTicks stored;
  const wchar_t* shown;
  std::vector<BarClick> clicks;
  const wchar_t* after;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
  *os << c.name;
}

class StartTimeBounds : public StartTimePageTest, public testing::WithParamInterface<BoundCase> {};

TEST_P(StartTimeBounds, NoStepLeavesTickZeroBehind) {
  const BoundCase& c = GetParam();
  HWND dialog = Open(c.stored, kLeadingZeros24Hour);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog), c.shown);
  EXPECT_EQ(
      ClickAndWait(dialog, c.clicks, [&](const std::wstring& text) { return text == c.after; }),
      c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, StartTimeBounds,
    testing::Values(
        // Down to tick 0 exactly, then no further.
        BoundCase{"DownToTickZero",
                  kYearStep,
                  L"Start Time    1602 01/01 05:48:46.0800    ",
                  {{IDC_START_YEAR, Arrow::Down},
                   {IDC_START_TICK, Arrow::Down},
                   {IDC_START_SECOND, Arrow::Up}},
                  L"Start Time    1601 01/01 00:00:01.0000    "},
        // Less than a year after tick 0 a year down is refused.
        BoundCase{"LessThanAYearAfterTickZero",
                  kYearStep - 1,
                  L"Start Time    1602 01/01 05:48:46.0799    ",
                  {{IDC_START_YEAR, Arrow::Down}, {IDC_START_TICK, Arrow::Up}},
                  L"Start Time    1602 01/01 05:48:46.0800    "},
        // A stored start before tick 0 shows tick 0; a step down is refused, one up moves it.
        BoundCase{"StoredBeforeTickZero",
                  -1,
                  L"Start Time    1601 01/01 00:00:00.0000    ",
                  {{IDC_START_TICK, Arrow::Down},
                   {IDC_START_TICK, Arrow::Up},
                   {IDC_START_SECOND, Arrow::Up}},
                  L"Start Time    1601 01/01 00:00:01.0000    "},
        // From a year before tick 0 a tick up, which still lands below 0, is refused; a year
        // up lands on 0.
        BoundCase{"StoredAYearBeforeTickZero",
                  -kYearStep,
                  L"Start Time    1601 01/01 00:00:00.0000    ",
                  {{IDC_START_TICK, Arrow::Up},
                   {IDC_START_YEAR, Arrow::Up},
                   {IDC_START_SECOND, Arrow::Up}},
                  L"Start Time    1601 01/01 00:00:01.0000    "}),
    [](const testing::TestParamInfo<BoundCase>& tested) { return tested.param.name; });

// A stored start at the last tick: a year up would overflow and is refused, and a year down or
// a tick down, which still land after the present, are refused too; OK stores it unchanged.
TEST_F(StartTimePageTest, TheLargestStoredStartRefusesStepsThatStayAfterThePresent) {
  HWND dialog = Open(kLargest, kLeadingZeros24Hour);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Text(dialog), L"Start Time    29229303 06/19 17:31:17.5807    ");
  // The platform handles the clicks in order, so OK comes after the three steps.
  for (const BarClick& click :
       {BarClick{IDC_START_YEAR, Arrow::Up}, BarClick{IDC_START_YEAR, Arrow::Down},
        BarClick{IDC_START_TICK, Arrow::Down}}) {
    ClickArrow(PageItem(dialog, click.bar), click.arrow);
  }
  ClickControl(GetDlgItem(dialog, IDOK));
  ASSERT_TRUE(WaitDialogClosed(Clock()));
  EXPECT_EQ(store::Dword(L"StartTime"), static_cast<DWORD>(kLargest));
  EXPECT_EQ(store::Dword(L"StartTime2"), static_cast<DWORD>(kLargest >> 32));
}

// "Computer time" sets the present; the upper bound is the clock's latest repaint, so a second
// up is refused while less than a second has passed, and a tick up is accepted once the clock
// has repainted a moment later.
TEST_F(StartTimePageTest, ComputerTimeThenTheUpperBoundFollowsTheRepaints) {
  const ClockTicks before = LocalNow();
  HWND dialog = Open(kStart1998, kLeadingZeros24Hour);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(ControlText(PageItem(dialog, IDC_START_NOW)), L"&Computer time");

  // The day down, always accepted, shows whether the second up before it was refused. Only a
  // result that shows well within a second of the press can tell, since by then no repaint can
  // have taken the bound a second past the start; on a machine too slow for that, the attempt is
  // made again from a fresh press, until one is quick enough or the deadline fails the test.
  const auto end = std::chrono::steady_clock::now() + kDeadline;
  bool told = false;
  while (!told && std::chrono::steady_clock::now() < end) {
    const auto pressed = std::chrono::steady_clock::now();
    const std::optional<ClockTicks> now = PressComputerTime(dialog);
    ASSERT_TRUE(now.has_value()) << testing::PrintToString(Text(dialog));
    EXPECT_GE(*now, before);
    EXPECT_LE(*now, LocalNow());
    const ClockTicks refused = *now - kTicksPerDay;
    const ClockTicks taken = *now + kTicksPerSecond - kTicksPerDay;
    const std::optional<std::wstring> text =
        ClickAndWait(dialog, {{IDC_START_SECOND, Arrow::Up}, {IDC_START_DAY, Arrow::Down}},
                     [&](const std::wstring& shown) {
                       const std::optional<ClockTicks> start = ShownStart(shown);
                       return start == refused || start == taken;
                     });
    ASSERT_TRUE(text.has_value()) << "the day down is taken";
    if (std::chrono::steady_clock::now() - pressed < 900ms) {
      EXPECT_EQ(ShownStart(*text), refused) << "the second up is refused";
      told = true;
    }
  }
  ASSERT_TRUE(told) << "no attempt showed its result within a second of its press";

  const std::optional<ClockTicks> reset = PressComputerTime(dialog);
  ASSERT_TRUE(reset.has_value());
  const std::wstring text = Text(dialog);
  // Two changes of this computer's line, each a repaint that shows a new second, take the
  // latest repaint past the start.
  const FaceLayout face = ExpectedFaceLayout(Clock(), 18, 1);
  for (int change = 0; change < 2; ++change) {
    const uint64_t shownLine = CaptureClient(Clock()).RowsHash(face.line1Top(), face.line1Bottom());
    ASSERT_TRUE(WaitUntil([&] {
      return CaptureClient(Clock()).RowsHash(face.line1Top(), face.line1Bottom()) != shownLine;
    }));
  }
  const std::optional<std::wstring> tickUp =
      ClickAndWaitForChange(dialog, {{IDC_START_TICK, Arrow::Up}}, text);
  ASSERT_TRUE(tickUp.has_value()) << "the tick up is taken";
  EXPECT_EQ(ShownStart(*tickUp), *reset + 1);
}

}  // namespace
}  // namespace e2e
