/*
 * Reads and clicks controls that may belong to another process. The system does not carry a tab
 * control's structures across processes, so those requests are written into a RemoteBuffer, sent
 * with its remote address and read back; list, combo and scroll bar messages go directly. Clicks
 * aim at points worked out from the control's current state, so a point or rectangle is stale once
 * the control scrolls.
 */
#include "tests/e2e/controls.h"

#include <commctrl.h>

#include <array>

#include "tests/e2e/driver.h"
#include "tests/e2e/input.h"

namespace e2e {
namespace {
// The least room a bar keeps between its arrows when it is too short for full-size ones.
constexpr int kShortestTrough = 4;

std::wstring EntryText(HWND list, UINT lengthMessage, UINT textMessage, int index) {
  const LRESULT length = SendMessageW(list, lengthMessage, static_cast<WPARAM>(index), 0);
  // LB_ERR and CB_ERR are -1; the upper limit keeps an absurd length from sizing the buffer.
  if (length < 0 || length > 1000) return {};
  // The control also copies a terminating null, so five characters need six places; the resize
  // below drops the sixth.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(list, textMessage, static_cast<WPARAM>(index),
                                      reinterpret_cast<LPARAM>(text.data()));
  if (copied < 0) return {};
  text.resize(static_cast<size_t>(copied));
  return text;
}

// GetFocus and GetCapture see just the caller's own thread, hence this query; a failure gives null
// handles.
GUITHREADINFO ThreadInfoOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return {};
  return info;
}
}  // namespace

// A failed step ends the constructor quietly; Write and Read then report it by returning false.
RemoteBuffer::RemoteBuffer(HWND window, std::size_t size) : size_(size) {
  DWORD processId = 0;
  if (!GetWindowThreadProcessId(window, &processId)) return;
  process_ =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
  if (!process_) return;
  address_ = VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
}

RemoteBuffer::~RemoteBuffer() {
  // The memory is freed first, as that needs the process handle still open; MEM_RELEASE requires a
  // size of 0.
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
  if (process_) CloseHandle(process_);
}

bool RemoteBuffer::Write(std::size_t offset, const void* data, std::size_t size) {
  SIZE_T written = 0;
  // Comparing with size_ - offset cannot wrap, as offset + size could: with size_ 16 and offset
  // 12, at most 4 bytes pass.
  return Valid() && offset <= size_ && size <= size_ - offset &&
         WriteProcessMemory(process_, static_cast<BYTE*>(address_) + offset, data, size,
                            &written) &&
         written == size;
}

bool RemoteBuffer::Read(std::size_t offset, void* data, std::size_t size) const {
  SIZE_T read = 0;
  return Valid() && offset <= size_ && size <= size_ - offset &&
         ReadProcessMemory(process_, static_cast<const BYTE*>(address_) + offset, data, size,
                           &read) &&
         read == size;
}

// The rectangle is in the tab control's client coordinates, and empty on failure.
RECT TabItemRect(HWND tabs, int index) {
  RemoteBuffer remote(tabs, sizeof(RECT));
  RECT rect{};
  if (!remote.Write(0, &rect, sizeof rect) ||
      !SendMessageW(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(index), remote.Address()) ||
      !remote.Read(0, &rect, sizeof rect)) {
    return {};
  }
  return rect;
}

std::wstring TabItemText(HWND tabs, int index) {
  // The item and, behind it, the room for its text, in one allocation.
  constexpr int kTextRoom = 64;
  RemoteBuffer remote(tabs, sizeof(TCITEMW) + kTextRoom * sizeof(wchar_t));
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  // The control follows this pointer in its own process, so it must be the remote address just
  // behind the item.
  item.pszText = reinterpret_cast<wchar_t*>(remote.Address(sizeof item));
  item.cchTextMax = kTextRoom;
  std::array<wchar_t, kTextRoom> text{};
  if (!remote.Write(0, &item, sizeof item) || !remote.Write(sizeof item, &text, sizeof text) ||
      !SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), remote.Address()) ||
      !remote.Read(sizeof item, &text, sizeof text)) {
    return {};
  }
  text.back() = L'\0';
  return text.data();
}

VerticalBarParts BarParts(HWND bar, int minimum, int maximum) {
  const RECT outer = WindowRect(bar);
  const int height = outer.bottom - outer.top;
  const int arrowHeight = GetSystemMetrics(SM_CYVSCROLL);
  VerticalBarParts parts;
  const auto rows = [&](int top, int bottom) {
    return RECT{outer.left, outer.top + top, outer.right, outer.top + bottom};
  };
  // With 17-pixel arrows this covers heights up to 38: a 24-pixel bar gets two 10-pixel arrows and
  // no thumb or page areas.
  if (height <= 2 * arrowHeight + kShortestTrough) {
    const int arrow = height > kShortestTrough ? (height - kShortestTrough) / 2 : 0;
    parts.upArrow = rows(0, arrow);
    parts.downArrow = rows(height - arrow, height);
    return parts;
  }
  parts.upArrow = rows(0, arrowHeight);
  parts.downArrow = rows(height - arrowHeight, height);
  // The thumb, as tall as an arrow, travels the trough in proportion to the position.
  const int travel = height - 3 * arrowHeight;
  const int position = ScrollPosition(bar);
  // For height 200, arrows of 17 and position 128 in 0 to 255, travel is 149, MulDiv rounds to 75
  // and the thumb starts at 92. An empty range would divide by zero, so it keeps the thumb at the
  // top.
  const int thumbTop =
      arrowHeight + (maximum > minimum ? MulDiv(travel, position - minimum, maximum - minimum) : 0);
  parts.thumb = rows(thumbTop, thumbTop + arrowHeight);
  // At the minimum the thumb touches the up arrow and pageUp stays unset; at the maximum the same
  // holds for pageDown.
  if (thumbTop > arrowHeight) parts.pageUp = rows(arrowHeight, thumbTop);
  if (thumbTop + arrowHeight < height - arrowHeight) {
    parts.pageDown = rows(thumbTop + arrowHeight, height - arrowHeight);
  }
  return parts;
}

int ScrollPosition(HWND bar) {
  return static_cast<int>(SendMessageW(bar, SBM_GETPOS, 0, 0));
}

POINT Middle(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// The expected value is the position after the click, not the step. The bar handles input in its
// own time, so the position is polled.
bool ClickBarPart(HWND bar, const RECT& part, int expected) {
  if (IsRectEmpty(&part)) return false;
  ClickAt(Middle(part));
  return WaitUntil([&] { return ScrollPosition(bar) == expected; });
}

std::wstring ListEntryText(HWND list, int index) {
  return EntryText(list, LB_GETTEXTLEN, LB_GETTEXT, index);
}

std::wstring ComboEntryText(HWND combo, int index) {
  return EntryText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

// Entry 5 with entry 3 on top and 16-pixel rows lies at y = 2 * 16 + 8 = 40. Nothing is scrolled
// here, so the entry must already be in view.
POINT ListEntryPoint(HWND list, int index) {
  const auto itemHeight = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
  const auto top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
  RECT client{};
  GetClientRect(list, &client);
  return ScreenPoint(list, client.right / 2, (index - top) * itemHeight + itemHeight / 2);
}

// A combo box's dropped list is no child of the combo, so it is looked up by its window class.
HWND DroppedList() {
  return VisibleWindowOfClass(L"ComboLBox");
}

// Null when the window's thread holds no capture, and also when the query fails.
HWND CaptureOf(HWND window) {
  return ThreadInfoOf(window).hwndCapture;
}

HWND FocusOf(HWND window) {
  return ThreadInfoOf(window).hwndFocus;
}

}  // namespace e2e
