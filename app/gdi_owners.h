#pragma once
// Scoped owners of the GDI and USER handles of the clock window. Each handle has exactly one
// owner; a selection into a device context is undone before the selected object's owner ends,
// so declare the object's owner before its SelectedObject.
#include <windows.h>

#include <utility>

// Deletes a font, brush or bitmap that this program created. Never give it a stock object.
template <typename Handle>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(Handle handle) : handle_(handle) {}
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  ~GdiObject() { Reset(nullptr); }

  Handle Get() const { return handle_; }
  void Reset(Handle handle) {
    if (handle_ != nullptr) DeleteObject(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};

using FontObject = GdiObject<HFONT>;
using BrushObject = GdiObject<HBRUSH>;

// Selects an object into a device context and selects the replaced one back at the end.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object)
      : dc_(dc), previous_(object != nullptr ? SelectObject(dc, object) : nullptr) {}
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;
  ~SelectedObject() {
    if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The device context of a WM_PAINT, given back with EndPaint.
class PaintContext {
 public:
  explicit PaintContext(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
  PaintContext(const PaintContext&) = delete;
  PaintContext& operator=(const PaintContext&) = delete;
  ~PaintContext() { EndPaint(window_, &paint_); }
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// The device context of a window outside WM_PAINT, given back with ReleaseDC.
class WindowContext {
 public:
  explicit WindowContext(HWND window) : window_(window), dc_(GetDC(window)) {}
  WindowContext(const WindowContext&) = delete;
  WindowContext& operator=(const WindowContext&) = delete;
  ~WindowContext() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// A USER object (a menu with its submenus, an icon) that this program loaded or made, destroyed
// by its own function. Never give it a shared icon (LoadIcon, LR_SHARED).
template <typename Handle, BOOL(WINAPI* Destroy)(Handle)>
class UserObject {
 public:
  explicit UserObject(Handle handle) : handle_(handle) {}
  UserObject(const UserObject&) = delete;
  UserObject& operator=(const UserObject&) = delete;
  ~UserObject() {
    if (handle_ != nullptr) Destroy(handle_);
  }
  Handle Get() const { return handle_; }

 private:
  Handle handle_;
};

using LoadedMenu = UserObject<HMENU, DestroyMenu>;
using IconObject = UserObject<HICON, DestroyIcon>;
