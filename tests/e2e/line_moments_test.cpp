// Each line of the clock changes when its clock's shown digit does: this computer's line just
// after each whole second of the system's clock, the other clock's at each of its own changes,
// evenly, sampled from the screen every few milliseconds against the system time.
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <vector>

#include "tests/e2e/dialogs.h"
#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

constexpr int64_t kTicksPerMs = 10;
constexpr int64_t kSecond = 1000 * kTicksPerMs;
// A change this soon after its clock's turn is on time: the platform's timer and the screen's
// sampling, with room for a loaded machine. Most changes must be on time; a loaded machine may
// hold a few back.
constexpr int64_t kPromptLag = 100 * kTicksPerMs;
constexpr double kMostChanges = 0.7;
constexpr Millis kSampling = 10s;

// How a line's changes met the turns of its clock, the moments phase + k * period.
struct TurnReport {
  int turns = 0;       // turns whose whole period lies within the sampling
  int onePerTurn = 0;  // of them, those followed by exactly one change within their period
  int prompt = 0;      // of them, those whose first change came within kPromptLag
  int changes = 0;     // every change from the first turn on
  int allTurns = 0;    // every turn within the sampling
  std::string lags;    // each turn's first lag in ms, for the failure message
};

TurnReport MeetTurns(const std::vector<int64_t>& changes, int64_t from, int64_t to, int64_t phase,
                     int64_t period) {
  TurnReport report;
  // The first turn after from (floor division: the phase may lie on either side of it).
  const int64_t offset = from - phase;
  const int64_t before = offset / period - (offset % period < 0 ? 1 : 0);
  const int64_t firstTurn = phase + (before + 1) * period;
  // What the line showed before its first turn (a repaint just before, say) is not counted.
  report.changes =
      static_cast<int>(changes.end() - std::lower_bound(changes.begin(), changes.end(), firstTurn));
  std::ostringstream lags;
  for (int64_t turn = firstTurn; turn <= to; turn += period) {
    ++report.allTurns;
    if (turn + period > to) continue;
    ++report.turns;
    const auto first = std::lower_bound(changes.begin(), changes.end(), turn);
    const auto last = std::lower_bound(changes.begin(), changes.end(), turn + period);
    if (last - first == 1) ++report.onePerTurn;
    if (first != last) {
      lags << (*first - turn) / kTicksPerMs << " ";
      if (*first - turn <= kPromptLag) ++report.prompt;
    } else {
      lags << "- ";
    }
  }
  report.lags = lags.str();
  return report;
}

// Most turns bring one change each, soon after the turn, and there are as many changes as turns.
void ExpectOnTheTurns(const TurnReport& report, const char* line) {
  SCOPED_TRACE(line);
  SCOPED_TRACE("first lag after each turn, ms: " + report.lags);
  ASSERT_GT(report.turns, 0);
  EXPECT_GE(report.onePerTurn, kMostChanges * report.turns) << "one change per turn";
  EXPECT_GE(report.prompt, kMostChanges * report.turns) << "changes soon after their turns";
  // The last turn's change may come after the sampling ends.
  EXPECT_GE(report.changes, report.allTurns - 1);
  EXPECT_LE(report.changes, report.allTurns + 1);
}

class LineMomentsTest : public ZelvaneTest {
 protected:
  // Starts the clock with settings, waits until it shows both lines, and gives its two bands.
  bool StartAndFindLines(const StoredSettings& settings) {
    HWND window = StartWith(settings);
    if (window == nullptr || !WaitPainted(window, kDefaultText0, kDefaultText1)) return false;
    const FaceLayout face = ExpectedFaceLayout(window, 18, base_);
    line1_ = {face.line1Top(), face.line1Bottom()};
    line2_ = {face.line2Top(), face.line2Bottom()};
    return true;
  }

  StoredSettings Settings(DWORD speed, DWORD base, int64_t startTime) {
    base_ = static_cast<int>(base);
    StoredSettings settings;
    settings.numbers = {{L"Speed", speed},
                        {L"BASE", base},
                        {L"StartTime", static_cast<DWORD>(startTime)},
                        {L"StartTime2", static_cast<DWORD>(startTime >> 32)}};
    return settings;
  }

  int base_ = 1;
  RowBand line1_{};
  RowBand line2_{};
};

// A start time on a whole second, an hour ago: the other clock's turns then fall on the moments
// that its rate gives from there.
int64_t AWholeSecondAnHourAgo() {
  return (LocalTicksNow() / kSecond - 3600) * kSecond;
}

TEST_F(LineMomentsTest, AtRestBothLinesTurnJustAfterEachSecond) {
  // At speed 0 the other clock runs with this one: both lines turn together, on the second.
  ASSERT_TRUE(StartAndFindLines(Settings(0, 1, AWholeSecondAnHourAgo())));
  const BandMoments moments = SampleBandMoments(Clock(), line1_, line2_, kSampling);
  ExpectOnTheTurns(MeetTurns(moments.First, moments.From, moments.To, 0, kSecond), "line 1");
  ExpectOnTheTurns(MeetTurns(moments.Second, moments.From, moments.To, 0, kSecond), "line 2");
}

TEST_F(LineMomentsTest, TwiceAsFastTheOtherLineShowsEverySecondEvenly) {
  // 86.602540 % of c with this computer on the spaceship: Earth's clock runs twice as fast (to
  // within 3e-8, a tick an hour), so it shows a new second every 500 ms, each of them, at the
  // moments half a second apart from its start on a whole second.
  const int64_t start = AWholeSecondAnHourAgo();
  ASSERT_TRUE(StartAndFindLines(Settings(86'602'540, 1, start)));
  const BandMoments moments = SampleBandMoments(Clock(), line1_, line2_, kSampling);
  ExpectOnTheTurns(MeetTurns(moments.First, moments.From, moments.To, 0, kSecond), "line 1");
  ExpectOnTheTurns(MeetTurns(moments.Second, moments.From, moments.To, start, kSecond / 2),
                   "line 2");
}

// While the settings dialog is open, a new frame takes the other clock from a minute every 5.5 s
// (11 times as fast as this computer's) to a hundredth every 110 ms (11 times as slow): its line
// follows the new value at once, not after the tick that the old one asked for.
TEST_F(LineMomentsTest, TheOtherLineFollowsAFrameChangeAtOnce) {
  ASSERT_TRUE(StartAndFindLines(Settings(99'586'312, 1, AWholeSecondAnHourAgo())));
  HWND dialog = OpenSettingsPage(Clock(), Tab::This);
  ASSERT_NE(dialog, nullptr);
  ClickControl(PageItem(dialog, IDC_BASE_EARTH));
  ASSERT_TRUE(
      WaitUntil([&] { return CheckState(PageItem(dialog, IDC_BASE_EARTH)) == BST_CHECKED; }));
  const BandMoments moments = SampleBandMoments(Clock(), line1_, line2_, 3s);
  EXPECT_GE(moments.Second.size(), 20u) << "about 27 hundredths in three seconds";
  ClickControl(GetDlgItem(dialog, IDCANCEL));
  EXPECT_TRUE(WaitDialogClosed(Clock()));
}

// After the system says that its time has changed, or that it has woken from sleep, the face is
// drawn afresh and this computer's line still turns on the second.
struct NoticeCase {
  const char* name;
  UINT message;
  WPARAM wParam;
};

void PrintTo(const NoticeCase& c, std::ostream* os) {
  *os << c.name;
}

class LineMomentsAfterNotice : public LineMomentsTest,
                               public testing::WithParamInterface<NoticeCase> {};

TEST_P(LineMomentsAfterNotice, ThisComputersLineStillTurnsOnTheSecond) {
  ASSERT_TRUE(StartAndFindLines(Settings(0, 1, AWholeSecondAnHourAgo())));
  // The notice comes in the middle of a second, away from the timer's moment.
  ASSERT_TRUE(WaitUntil([] { return LocalTicksNow() % kSecond / kTicksPerMs >= 400; }));
  PostMessageW(Clock(), GetParam().message, GetParam().wParam, 0);
  const BandMoments moments = SampleBandMoments(Clock(), line1_, line2_, kSampling / 2);
  ExpectOnTheTurns(MeetTurns(moments.First, moments.From, moments.To, 0, kSecond), "line 1");
}

INSTANTIATE_TEST_SUITE_P(
    Notices, LineMomentsAfterNotice,
    testing::Values(NoticeCase{"TimeChange", WM_TIMECHANGE, 0},
                    NoticeCase{"ResumeFromSleep", WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC}),
    [](const testing::TestParamInfo<NoticeCase>& tested) { return tested.param.name; });

}  // namespace
}  // namespace e2e
