#pragma once
// Scoped owners of the program's GDI and USER handles. Each handle has exactly one owner, which
// releases it with the function that fits its kind (core/owned_handle.h); an owner can be moved
// and given another handle, never copied. Never give one a stock object or a shared icon
// (LoadIcon, LR_SHARED). A selection into a device context is undone before the selected
// object's owner ends, so declare the object's owner before its SelectedObject.
#include <windows.h>

#include "core/owned_handle.h"

using FontObject = OwnedHandle<HFONT, DeleteObject>;
using BrushObject = OwnedHandle<HBRUSH, DeleteObject>;
using BitmapObject = OwnedHandle<HBITMAP, DeleteObject>;
// A memory device context (never one that BeginPaint or GetDC gave).
using MemoryContext = OwnedHandle<HDC, DeleteDC>;
// A loaded menu, destroyed with its submenus.
using LoadedMenu = OwnedHandle<HMENU, DestroyMenu>;
using IconObject = OwnedHandle<HICON, DestroyIcon>;
// A window that this program created and destroys itself, such as a modeless child dialog.
using WindowObject = OwnedHandle<HWND, DestroyWindow>;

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

// Which part of a window a WindowContext draws on: its client area, or its whole rectangle with
// the frame.
enum class WindowArea { Client, Whole };

// The device context of a window (or, for no window, of the whole screen) outside WM_PAINT,
// given back with ReleaseDC.
class WindowContext {
 public:
  explicit WindowContext(HWND window, WindowArea area = WindowArea::Client)
      : window_(window), dc_(area == WindowArea::Client ? GetDC(window) : GetWindowDC(window)) {}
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
