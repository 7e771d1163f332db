#pragma once
// What a screen reader learns of a window: the platform's standard accessible object, and a
// base for objects that answer a few questions of their own and leave the rest to it. OLEACC,
// OLEAUT32 and OLE32 are asked for only when a reader first asks, so a clock that no reader
// queries never loads OLEACC and OLEAUT32 (OLE32 is in every process under Wine from the start).
#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <cstddef>
#include <cstdint>

#include "win32/late_library.h"

// OLEACC. A test may give it another file name (one that does not exist) and put it back.
extern LateLibrary OleaccDll;

// Objects of the classes below that are alive now; a test shows with it that every query
// ends with nothing left behind.
std::int32_t LiveAccessibleObjects();

// Forwards every call to the standard accessible object of a window's client area. A derived
// class overrides the calls it answers itself. Made with refcount 1 and deleted by its last
// Release; COM calls arrive on the window's own thread.
class StandardAccessible : public IAccessible, public IOleWindow {
 public:
  StandardAccessible(const StandardAccessible&) = delete;
  StandardAccessible& operator=(const StandardAccessible&) = delete;

  // IUnknown: IUnknown, IDispatch, IAccessible and IOleWindow, compared by IID.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override;

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

  // IOleWindow: the window, as WindowFromAccessibleObject asks for it.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enterMode) override;

  // From the process heap, so that the program needs none of the runtime's allocator and its
  // exceptions; null when the heap is full. Made with new (kOnProcessHeap) and ended by
  // Release alone.
  struct OnProcessHeap {};
  static constexpr OnProcessHeap kOnProcessHeap{};
  static void* operator new(std::size_t size, OnProcessHeap) noexcept;
  static void operator delete(void* memory) noexcept;

 protected:
  // Takes over the one reference to standard.
  StandardAccessible(HWND window, IAccessible* standard);
  virtual ~StandardAccessible();

  HWND Window() const { return window_; }
  IAccessible& Standard() const { return *standard_; }

 private:
  HWND window_;
  IAccessible* standard_;
  ULONG references_ = 1;
};

// The standard accessible object of window's client area, with one reference, or null when
// OLEACC cannot be loaded or gives none.
IAccessible* CreateStandardClient(HWND window);

// The answer to WM_GETOBJECT with object (whose reference stays the caller's), or 0 when it
// cannot be given.
LRESULT AnswerWithObject(IAccessible* object, WPARAM wParam);

// The answer to WM_GETOBJECT for window's client area with a new Object (a StandardAccessible
// made from the window and its standard object), or 0 when OLEACC, the standard object or the
// memory is missing.
template <class Object>
LRESULT AnswerWithNew(HWND window, WPARAM wParam) {
  IAccessible* standard = CreateStandardClient(window);
  if (standard == nullptr) return 0;
  Object* object = new (StandardAccessible::kOnProcessHeap) Object(window, standard);
  if (object == nullptr) {
    standard->Release();
    return 0;
  }
  const LRESULT answer = AnswerWithObject(object, wParam);
  // The answer holds a reference of its own until the reader takes the object.
  object->Release();
  return answer;
}

// A BSTR of the first length bytes of text, converted from the code page (the caller's to
// free, a reader frees it), or null when OLEAUT32 or the memory is missing.
BSTR AllocateText(const char* text, std::size_t length, UINT codePage);

// A child id carried as VT_I4; -1 for any other kind of VARIANT.
LONG ChildIdOf(const VARIANT& child);
