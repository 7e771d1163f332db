// What a screen reader learns of another process's window, read through the platform's
// accessibility interface as a reader reads it.
#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <oleacc.h>

#include <optional>
#include <string>

namespace e2e {

// The calling thread in a single-threaded apartment for as long as it lives.
class ComApartment {
 public:
  ComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }

 private:
  HRESULT result_;
};

// The accessible object of a window's client area, released at the end.
class ClientObject {
 public:
  explicit ClientObject(HWND window);
  ClientObject(const ClientObject&) = delete;
  ClientObject& operator=(const ClientObject&) = delete;
  ~ClientObject();

  bool Valid() const { return object_ != nullptr; }

  // Each of these is nullopt when the object gives no answer (a failure or S_FALSE).
  std::optional<std::wstring> Name(LONG child = CHILDID_SELF) const;
  std::optional<std::wstring> Value(LONG child = CHILDID_SELF) const;
  std::optional<LONG> Role(LONG child = CHILDID_SELF) const;
  std::optional<LONG> ChildCount() const;
  // The child's screen rectangle.
  std::optional<RECT> Location(LONG child = CHILDID_SELF) const;
  // The child id that a step from `from` in `direction` reaches.
  std::optional<LONG> Navigate(LONG direction, LONG from = CHILDID_SELF) const;

  // What the object says is at a screen point: its result (S_OK, or S_FALSE for a point outside
  // the object) and the kind of answer (VT_I4 with a child id, CHILDID_SELF for the object
  // itself; VT_EMPTY for nothing). E_FAIL with VT_EMPTY when there is no object.
  struct Hit {
    HRESULT result = E_FAIL;
    VARTYPE type = VT_EMPTY;
    LONG child = 0;
  };
  Hit HitTest(POINT at) const;

 private:
  IAccessible* object_ = nullptr;
};

}  // namespace e2e
