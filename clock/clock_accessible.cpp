/*
 * Answers accessibility clients that ask about the clock window's client area. AnswerClockObject
 * hands ClockFaceAccessible to AnswerWithNew when OBJID_CLIENT is asked for; after that the client
 * calls the object's methods directly. Most of them turn their VARIANT into a child id first:
 * CHILDID_SELF goes on to the standard object, the ids of the two lines are answered here, and
 * other ids get E_INVALIDARG. No answer is kept between calls: names, values and places are worked
 * out from Settings, the current time and the window's present size, so they follow a change
 * without being told of it.
 */
#include "clock/clock_accessible.h"

#include <optional>

#include "clock/clock_layout.h"
#include "clock/line_texts.h"
#include "clock/paint_clock.h"
#include "core/time_rate.h"
#include "settings/clock_settings.h"
#include "win32/standard_accessible.h"

namespace {
// Shift-JIS, the encoding of every Japanese text of the clock face.
constexpr UINT kClockTextCodePage = 932;
constexpr LONG kLineCount = 2;

// CHILDID_SELF is 0 and so no line; methods that also answer for the face test for it before they
// come here.
bool IsLine(LONG child) {
  return child == kThisComputerChild || child == kOtherPartyChild;
}

// An id other than kThisComputerChild comes out as the other party, so callers check IsLine first.
ClockLine LineOf(LONG child) {
  return child == kThisComputerChild ? ClockLine::ThisComputer : ClockLine::OtherParty;
}

// accHitTest casts a ClockLine straight to a child id, which is right only while the two
// numberings agree.
static_assert(static_cast<LONG>(ClockLine::ThisComputer) == kThisComputerChild &&
              static_cast<LONG>(ClockLine::OtherParty) == kOtherPartyChild);

// The zeroed rectangle makes a failed GetClientRect an empty area instead of stray numbers. A
// client area starts at 0,0, so right and bottom serve as its width and height.
RECT ClientArea(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client;
}

ClockFaceLayout FaceLayout(const RECT& client) {
  return ClockLayout(client.right, client.bottom, Settings.FontSize, Settings.BASE);
}

// The band of the client area that a line's texts fill, in client coordinates: the full width
// and the rows of the line's text.
RECT LineRect(HWND window, LONG child) {
  const RECT client = ClientArea(window);
  const LineRows rows = LineTextRows(FaceLayout(client), client.bottom, LineOf(child));
  return RECT{0, rows.Top, client.right, rows.Bottom};
}

// For a line, a null result pointer is refused before the id is looked at, and a text or VARIANT
// result is cleared before an unknown id is refused. A caller that frees the result after a
// failure then finds null or VT_EMPTY.
class ClockFaceAccessible final : public StandardAccessible {
 public:
  ClockFaceAccessible(HWND window, IAccessible* standard) : StandardAccessible(window, standard) {}

  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    *count = kLineCount;
    return S_OK;
  }

  // The lines are simple elements: no object of their own, their parent answers for them.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    // The face's own id is refused here too, since it is not a child of itself.
    return IsLine(ChildIdOf(child)) ? S_FALSE : E_INVALIDARG;
  }

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    const LONG id = ChildIdOf(child);
    if (id == CHILDID_SELF) return StandardAccessible::get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    *name = nullptr;
    if (!IsLine(id)) return E_INVALIDARG;
    const double rate = ComputeTimeRate(Settings.Speed, Settings.BASE);
    char text[kLabelTextSize];
    const std::size_t length = LineName(text, LineOf(id), Settings.BASE, Settings.Language, rate);
    return Answer(text, length, name);
  }

  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    const LONG id = ChildIdOf(child);
    if (id == CHILDID_SELF) return StandardAccessible::get_accValue(child, value);
    if (value == nullptr) return E_POINTER;
    *value = nullptr;
    if (!IsLine(id)) return E_INVALIDARG;
    // The clock is read at the moment of the question, so the value can be ahead of what the last
    // repaint drew.
    ClockTicks now = 0;
    CurrentTicks(now);
    const ClockFaceTimes times = ClockFaceTimesAt(now);
    char text[kLineValueSize];
    // As the face formats them: this computer's clock with rate 0 (whole seconds), the other
    // party's with its rate.
    const std::size_t length =
        id == kThisComputerChild
            ? LineValue(text, times.ThisDate, 0.0, Settings.TimeFormat, Settings.Language)
            : LineValue(text, times.OtherDate, times.TimeRate, Settings.TimeFormat,
                        Settings.Language);
    return Answer(text, length, value);
  }

  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    const LONG id = ChildIdOf(child);
    if (id == CHILDID_SELF) return StandardAccessible::get_accRole(child, role);
    return AnswerNumber(id, ROLE_SYSTEM_CLOCK, role);
  }

  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    const LONG id = ChildIdOf(child);
    if (id == CHILDID_SELF) return StandardAccessible::get_accState(child, state);
    return AnswerNumber(id, STATE_SYSTEM_READONLY, state);
  }

  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    const LONG id = ChildIdOf(child);
    if (id == CHILDID_SELF) return StandardAccessible::accLocation(left, top, width, height, child);
    // All four are checked before one is written, so a refused call leaves none of them half
    // filled.
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) {
      return E_POINTER;
    }
    if (!IsLine(id)) return E_INVALIDARG;
    const RECT line = LineRect(Window(), id);
    // Clients expect screen coordinates. Only the corner needs converting, as the size stays the
    // same: a line at 0,100 to 400,160 in a client area whose corner is at 50,30 on the screen
    // gives left 50, top 130, width 400, height 60.
    POINT origin{line.left, line.top};
    ClientToScreen(Window(), &origin);
    *left = origin.x;
    *top = origin.y;
    *width = line.right - line.left;
    *height = line.bottom - line.top;
    return S_OK;
  }

  // Into the lines from the face, and from one line to the other; the face itself moves among
  // its siblings as the standard object says.
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    const LONG id = ChildIdOf(start);
    if (id == CHILDID_SELF && direction != NAVDIR_FIRSTCHILD && direction != NAVDIR_LASTCHILD) {
      return StandardAccessible::accNavigate(direction, start, end);
    }
    if (end == nullptr) return E_POINTER;
    end->vt = VT_EMPTY;
    if (id != CHILDID_SELF && !IsLine(id)) return E_INVALIDARG;
    const LONG target = NavigationTarget(id, direction);
    if (target == CHILDID_SELF) return S_FALSE;
    end->vt = VT_I4;
    end->lVal = target;
    return S_OK;
  }

  // A point of the client area is a line where the line's text or its label is, else the face
  // itself; a point outside the client area is nothing of this object.
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
    if (child == nullptr) return E_POINTER;
    child->vt = VT_EMPTY;
    // The point arrives in screen coordinates, while the layout and PtInRect work in client ones.
    POINT at{x, y};
    ScreenToClient(Window(), &at);
    const RECT client = ClientArea(Window());
    // PtInRect leaves out the right and bottom edges: in a client area 400 wide, x 399 is inside
    // and x 400 is not.
    if (!PtInRect(&client, at)) return S_FALSE;
    // Only the row decides, so a point beside the text in the same row still hits the line.
    const std::optional<ClockLine> line = LineAtRow(FaceLayout(client), client.bottom, at.y);
    child->vt = VT_I4;
    child->lVal = line.has_value() ? static_cast<LONG>(*line) : CHILDID_SELF;
    return S_OK;
  }

  // Nothing about a line can be changed, chosen or done.
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return ChildIdOf(child) == CHILDID_SELF ? StandardAccessible::get_accDescription(child, text)
                                            : NoText(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
    return ChildIdOf(child) == CHILDID_SELF ? StandardAccessible::get_accHelp(child, text)
                                            : NoText(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
    return ChildIdOf(child) == CHILDID_SELF
               ? StandardAccessible::get_accKeyboardShortcut(child, text)
               : NoText(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override {
    return ChildIdOf(child) == CHILDID_SELF ? StandardAccessible::get_accDefaultAction(child, text)
                                            : NoText(child, text);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (ChildIdOf(child) == CHILDID_SELF) return StandardAccessible::accDoDefaultAction(child);
    // A line exists but has no action, which is a different answer from an id that names nothing.
    return IsLine(ChildIdOf(child)) ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
  }

 private:
  // The result pointer must already be checked. The new string passes to the caller, who frees it.
  // English texts go through the same code page, which leaves their ASCII letters as they are.
  static HRESULT Answer(const char* text, std::size_t length, BSTR* result) {
    *result = AllocateText(text, length, kClockTextCodePage);
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  static HRESULT AnswerNumber(LONG id, LONG number, VARIANT* result) {
    if (result == nullptr) return E_POINTER;
    result->vt = VT_EMPTY;
    if (!IsLine(id)) return E_INVALIDARG;
    result->vt = VT_I4;
    result->lVal = number;
    return S_OK;
  }

  // S_FALSE with a null text says that the line is known but has no such text.
  static HRESULT NoText(VARIANT child, BSTR* text) {
    if (text == nullptr) return E_POINTER;
    *text = nullptr;
    return IsLine(ChildIdOf(child)) ? S_FALSE : E_INVALIDARG;
  }

  // Where a step from `from` (the face or a line) leads; CHILDID_SELF when nowhere.
  static LONG NavigationTarget(LONG from, LONG direction) {
    // The lines lie one above the other, so down equals next and up equals previous; left and
    // right fall to the default and lead nowhere.
    switch (direction) {
      case NAVDIR_FIRSTCHILD:
        return from == CHILDID_SELF ? kThisComputerChild : CHILDID_SELF;
      case NAVDIR_LASTCHILD:
        return from == CHILDID_SELF ? kOtherPartyChild : CHILDID_SELF;
      case NAVDIR_NEXT:
      case NAVDIR_DOWN:
        return from == kThisComputerChild ? kOtherPartyChild : CHILDID_SELF;
      case NAVDIR_PREVIOUS:
      case NAVDIR_UP:
        return from == kOtherPartyChild ? kThisComputerChild : CHILDID_SELF;
      default:
        return CHILDID_SELF;
    }
  }
};
}  // namespace

LRESULT AnswerClockObject(HWND window, WPARAM wParam, LPARAM lParam) {
  // OBJID_CLIENT is the negative LONG 0xFFFFFFFC. In a 64-bit program lParam may carry it without
  // the sign extended, as 0x00000000FFFFFFFC; cut to 32 bits, both forms compare equal.
  const LRESULT answer = static_cast<LONG>(lParam) == OBJID_CLIENT
                             ? AnswerWithNew<ClockFaceAccessible>(window, wParam)
                             : 0;
  // Zero stands both for another object and for a failure to make this one; either way the default
  // processing gets the message with its parameters unchanged.
  return answer != 0 ? answer : DefWindowProcA(window, WM_GETOBJECT, wParam, lParam);
}
