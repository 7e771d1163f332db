// The standard controls of another process, seen from outside: where to click a scroll bar's
// arrows, page areas and thumb, where a list's entries and a tab strip's tabs are, and what
// they read.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

namespace e2e {

// Memory in the process of another program's window, for the messages whose pointer the
// platform passes on unchanged rather than copying what it points to (TCM_GETITEMRECT,
// TCM_GETITEM): the window writes its answer into its own process's memory, and this process
// reads it back. Both programs are 32-bit, so a structure has the same layout in either.
// Freed with the owner.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND window, std::size_t size);
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;
  ~RemoteBuffer();

  // False when the process could not be opened or the memory not allocated.
  bool Valid() const { return address_ != nullptr; }
  // The address in the window's process, to pass in a message.
  LPARAM Address(std::size_t offset = 0) const {
    return reinterpret_cast<LPARAM>(static_cast<BYTE*>(address_) + offset);
  }
  // Copy `size` bytes in or out at `offset`; false when any of it falls outside the buffer or
  // the copy fails.
  bool Write(std::size_t offset, const void* data, std::size_t size);
  bool Read(std::size_t offset, void* data, std::size_t size) const;

 private:
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
  std::size_t size_ = 0;
};

// The rectangle of tab `index` of another process's tab control, in the control's client
// coordinates (TCM_GETITEMRECT); empty when it cannot be read.
RECT TabItemRect(HWND tabs, int index);
// The label of tab `index` of another process's tab control (TCM_GETITEMW); empty when it
// cannot be read.
std::wstring TabItemText(HWND tabs, int index);

// The parts of a vertical scroll bar of another process, in screen coordinates. Its range
// cannot be read across processes, so the caller gives it; the position is read (SBM_GETPOS).
// The arrows are as tall as the platform's scroll arrows, or share the bar between them when
// it is too short for those, and then there is no thumb.
struct VerticalBarParts {
  RECT upArrow{};
  RECT downArrow{};
  RECT thumb{};     // empty when the bar has none
  RECT pageUp{};    // between the up arrow and the thumb; empty when they touch
  RECT pageDown{};  // between the thumb and the down arrow
};
VerticalBarParts BarParts(HWND bar, int minimum, int maximum);

int ScrollPosition(HWND bar);  // SBM_GETPOS
POINT Middle(const RECT& rect);

// Clicks a part of the bar and waits until the bar's position is `expected`.
bool ClickBarPart(HWND bar, const RECT& part, int expected);

// The text of entry `index` of a list box or of a combo box's list, sent in the W form with a
// wide buffer, as another process's list answers; empty for no such entry.
std::wstring ListEntryText(HWND list, int index);
std::wstring ComboEntryText(HWND combo, int index);
// The middle of entry `index` of a list box, in screen coordinates (the entry must be in view).
POINT ListEntryPoint(HWND list, int index);

// The visible drop-down list of a combo box, or null.
HWND DroppedList();

// The window that holds the mouse capture in the thread of `window`, or null.
HWND CaptureOf(HWND window);
// The window that has the keyboard focus in the thread of `window`, or null.
HWND FocusOf(HWND window);

}  // namespace e2e
