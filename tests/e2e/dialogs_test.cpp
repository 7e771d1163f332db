// The modal dialogs of the popup menu, seen from outside: they belong to the clock window, the
// clock keeps running behind them, and closing them by the close box stores nothing.
#include "tests/e2e/dialogs.h"

#include "resources/resource_ids.h"
#include "tests/e2e/fixture.h"

namespace e2e {
namespace {

struct DialogCase {
  const char* name;
  const wchar_t* templateName;
  WORD command;
};

void PrintTo(const DialogCase& c, std::ostream* os) {
  *os << c.name;
}

class DialogTest : public ZelvaneTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(DialogTest, OpensOverTheRunningClockAndTheCloseBoxStoresNothing) {
  const DialogCase& c = GetParam();
  HWND window = StartWith({});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(WaitPainted(window, kDefaultText0, kDefaultText1));

  PostCommand(window, c.command);
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = OwnedDialog(window)) != nullptr; }));
  EXPECT_FALSE(IsWindowEnabled(window)) << "modal to the clock window";

  // The dialog's own message loop keeps the clock window's timers going.
  const FaceLayout face = ExpectedFaceLayout(window, 18, 1);
  const RECT line1{0, face.line1Top(), face.width, face.line1Bottom()};
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  RECT dialogRect = WindowRect(dialog);
  OffsetRect(&dialogRect, -origin.x, -origin.y);
  RECT hidden{};
  ASSERT_FALSE(IntersectRect(&hidden, &dialogRect, &line1)) << "the dialog opens beside line 1";
  const uint64_t first = CaptureClient(window).RowsHash(line1.top, line1.bottom);
  EXPECT_TRUE(WaitUntil(
      [&] { return CaptureClient(window).RowsHash(line1.top, line1.bottom) != first; }, 3s));

  PostMessageW(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return OwnedDialog(window) == nullptr && IsWindowEnabled(window); }));
  EXPECT_TRUE(store::ReadAll().empty());
  EXPECT_EQ(ExitThroughMenu(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Menu, DialogTest,
                         testing::Values(DialogCase{"AboutBox", L"AboutBox", IDM_ABOUT},
                                         DialogCase{"SettingBox", L"SettingBox", IDM_SETTINGS}),
                         [](const testing::TestParamInfo<DialogCase>& tested) {
                           return tested.param.name;
                         });

}  // namespace
}  // namespace e2e
