#include "dialogs/named_controls.h"

// After windows.h, which it needs.
#include <commctrl.h>

#include "core/bounded_text.h"
#include "dialogs/control_names.h"
#include "win32/standard_accessible.h"

namespace {
// The controls' texts are ANSI English.
constexpr UINT kControlTextCodePage = CP_ACP;
constexpr int kClassNameSize = 32;
constexpr int kTextSize = 256;
// The window property that holds a control's name detail: the address of a literal.
constexpr const char* kNameDetailProperty = "ZelvaneNameDetail";

// A static text (not a picture or a frame) or a group box.
bool IsLabel(HWND window) {
  char className[kClassNameSize] = {};
  GetClassNameA(window, className, kClassNameSize);
  const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
  if (lstrcmpiA(className, "Static") == 0) {
    switch (style & SS_TYPEMASK) {
      case SS_LEFT:
      case SS_CENTER:
      case SS_RIGHT:
      case SS_SIMPLE:
      case SS_LEFTNOWORDWRAP:
        // A static without text is no label, so the search in ControlName goes on past it.
        return GetWindowTextLengthA(window) > 0;
      default:
        return false;
    }
  }
  return lstrcmpiA(className, "Button") == 0 && (style & BS_TYPEMASK) == BS_GROUPBOX;
}

NameSource SourceOf(HWND control) {
  char className[kClassNameSize] = {};
  GetClassNameA(control, className, kClassNameSize);
  const DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
  return NameSourceFor(className, (style & ES_READONLY) != 0);
}

// The label of the strip's selected tab; empty when no tab is selected.
std::size_t SelectedTabLabel(HWND tabs, char (&name)[kTextSize]) {
  const auto selected = SendMessageA(tabs, TCM_GETCURSEL, 0, 0);
  if (selected < 0) return 0;
  char text[kTextSize] = {};
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = kTextSize;
  if (SendMessageA(tabs, TCM_GETITEMA, static_cast<WPARAM>(selected),
                   reinterpret_cast<LPARAM>(&item)) == FALSE) {
    return 0;
  }
  return SpokenName(text, Mnemonics::Marked, name, kTextSize);
}

// The label that stands before the control in the template's order; empty when there is none.
std::size_t LabelBefore(HWND control, char (&name)[kTextSize]) {
  for (HWND before = GetWindow(control, GW_HWNDPREV); before != nullptr;
       before = GetWindow(before, GW_HWNDPREV)) {
    if (!IsLabel(before)) continue;
    char text[kTextSize] = {};
    GetWindowTextA(before, text, kTextSize);
    return SpokenName(text, Mnemonics::Marked, name, kTextSize);
  }
  return 0;
}

// The name as the control's source gives it now; empty when there is none.
std::size_t NameFromSource(HWND control, char (&name)[kTextSize]) {
  name[0] = '\0';
  switch (SourceOf(control)) {
    case NameSource::OwnText: {
      char text[kTextSize] = {};
      GetWindowTextA(control, text, kTextSize);
      return SpokenName(text, Mnemonics::Plain, name, kTextSize);
    }
    case NameSource::SelectedTab:
      return SelectedTabLabel(control, name);
    case NameSource::LabelBefore:
      return LabelBefore(control, name);
    case NameSource::Platform:
      return 0;
  }
  return 0;
}

// The name from the source, followed by the control's detail when it has one.
std::size_t ControlName(HWND control, char (&name)[kTextSize]) {
  char spoken[kTextSize];
  const std::size_t length = NameFromSource(control, spoken);
  const auto* detail = static_cast<const char*>(GetPropA(control, kNameDetailProperty));
  BoundedText joined(name, kTextSize);
  joined.Append(spoken);
  if (length > 0 && detail != nullptr) joined.Append(", ").Append(detail);
  return joined.Length();
}

class NamedControlAccessible final : public StandardAccessible {
 public:
  NamedControlAccessible(HWND control, IAccessible* standard)
      : StandardAccessible(control, standard) {}

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    // Only the control itself is renamed; its inner elements, such as list items, keep their
    // standard names.
    if (ChildIdOf(child) != CHILDID_SELF) return StandardAccessible::get_accName(child, name);
    if (name == nullptr) return E_POINTER;
    char text[kTextSize];
    const std::size_t length = ControlName(Window(), text);
    if (length == 0) return StandardAccessible::get_accName(child, name);
    *name = AllocateText(text, length, kControlTextCodePage);
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }
};

WNDPROC OriginalProcedure(HWND control) {
  return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(control, GWLP_USERDATA));
}

// The control's own procedure (kept in its user data, which the system's controls leave to
// the program) does everything else.
LRESULT CALLBACK NamedControlProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
  const WNDPROC original = OriginalProcedure(control);
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    const LRESULT answer = AnswerWithNew<NamedControlAccessible>(control, wParam);
    if (answer != 0) return answer;
  } else if (message == WM_NCDESTROY) {
    RemovePropA(control, kNameDetailProperty);
    SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  }
  return CallWindowProcA(original, control, message, wParam, lParam);
}

// The control answers WM_GETOBJECT itself from now on, if it does not already.
void AnswerForName(HWND control) {
  if (OriginalProcedure(control) != nullptr) return;
  const LONG_PTR original = GetWindowLongPtrA(control, GWLP_WNDPROC);
  SetWindowLongPtrA(control, GWLP_USERDATA, original);
  SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(NamedControlProc));
}
}  // namespace

void NameControls(HWND dialog) {
  for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr;
       control = GetWindow(control, GW_HWNDNEXT)) {
    if (SourceOf(control) != NameSource::Platform) AnswerForName(control);
  }
}

void AddNameDetail(HWND control, const char* detail) {
  if (control == nullptr) return;
  AnswerForName(control);
  // The property holds the literal's address; nothing writes through it.
  SetPropA(control, kNameDetailProperty, const_cast<char*>(detail));
}

void TellNameChanged(HWND control) {
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}
