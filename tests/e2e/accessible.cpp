/*
 * Puts questions to a window's IAccessible object and turns the COM answers into plain C++ values.
 * The constructor obtains the one interface pointer that the queries share, and the destructor
 * releases it. Without that pointer a query makes no call and gives nullopt, or an untouched Hit.
 * Texts and variants that a call hands back are freed here, usable or not.
 */
#include "tests/e2e/accessible.h"

namespace e2e {
namespace {

VARIANT ChildVariant(LONG child) {
  VARIANT variant;
  VariantInit(&variant);
  variant.vt = VT_I4;
  variant.lVal = child;
  return variant;
}

// Takes a BSTR that a call gave, frees it and gives its text.
std::optional<std::wstring> TakeText(HRESULT result, BSTR text) {
  // An empty but non-null text passes this test and comes back as an empty string, not nullopt.
  if (result != S_OK || text == nullptr) {
    SysFreeString(text);
    return std::nullopt;
  }
  std::wstring copy(text, SysStringLen(text));
  SysFreeString(text);
  return copy;
}

std::optional<LONG> TakeNumber(HRESULT result, VARIANT& variant) {
  std::optional<LONG> number;
  // Read before VariantClear, which resets the variant. An answer of another type, such as
  // VT_DISPATCH, gives nullopt and is still released.
  if (result == S_OK && variant.vt == VT_I4) number = variant.lVal;
  VariantClear(&variant);
  return number;
}

}  // namespace

ClientObject::ClientObject(HWND window) {
  void* object = nullptr;
  if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                           IID_IAccessible, &object))) {
    object_ = static_cast<IAccessible*>(object);
  }
}

ClientObject::~ClientObject() {
  if (object_ != nullptr) object_->Release();
}

std::optional<std::wstring> ClientObject::Name(LONG child) const {
  if (object_ == nullptr) return std::nullopt;
  BSTR text = nullptr;
  const HRESULT result = object_->get_accName(ChildVariant(child), &text);
  return TakeText(result, text);
}

std::optional<std::wstring> ClientObject::Value(LONG child) const {
  if (object_ == nullptr) return std::nullopt;
  BSTR text = nullptr;
  const HRESULT result = object_->get_accValue(ChildVariant(child), &text);
  return TakeText(result, text);
}

std::optional<LONG> ClientObject::Role(LONG child) const {
  if (object_ == nullptr) return std::nullopt;
  VARIANT role;
  VariantInit(&role);
  const HRESULT result = object_->get_accRole(ChildVariant(child), &role);
  return TakeNumber(result, role);
}

std::optional<LONG> ClientObject::ChildCount() const {
  LONG count = 0;
  if (object_ == nullptr || object_->get_accChildCount(&count) != S_OK) return std::nullopt;
  return count;
}

std::optional<RECT> ClientObject::Location(LONG child) const {
  LONG left = 0, top = 0, width = 0, height = 0;
  if (object_ == nullptr ||
      object_->accLocation(&left, &top, &width, &height, ChildVariant(child)) != S_OK) {
    return std::nullopt;
  }
  // The call gives a size, RECT wants edges: left 100 and width 50 make right 150.
  return RECT{left, top, left + width, top + height};
}

std::optional<LONG> ClientObject::Navigate(LONG direction, LONG from) const {
  if (object_ == nullptr) return std::nullopt;
  VARIANT end;
  // Keeps the later VariantClear valid even if the call writes nothing.
  VariantInit(&end);
  const HRESULT result = object_->accNavigate(direction, ChildVariant(from), &end);
  return TakeNumber(result, end);
}

ClientObject::Hit ClientObject::HitTest(POINT at) const {
  Hit hit;
  if (object_ == nullptr) return hit;
  VARIANT found;
  VariantInit(&found);
  hit.result = object_->accHitTest(at.x, at.y, &found);
  hit.type = found.vt;
  // For other types child stays 0, which equals CHILDID_SELF, so callers must check type first.
  if (found.vt == VT_I4) hit.child = found.lVal;
  VariantClear(&found);
  return hit;
}

}  // namespace e2e
