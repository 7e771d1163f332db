#pragma once
// The one owner of a handle that the program made or opened, released by the platform function
// that fits its kind when the owner ends or takes another handle. Portable itself, so every floor
// may name its own kinds: the registry key's owner beside the store, the GDI and USER owners in
// win32/handle_owners.h. An owner can be moved, never copied.
#include <utility>

// Release is the function that frees a Handle; nullptr is no handle. Never give an owner a
// handle that is not the program's to release (a stock object, a shared icon, a predefined
// registry key).
template <typename Handle, auto Release>
class OwnedHandle {
 public:
  OwnedHandle() = default;
  explicit OwnedHandle(Handle handle) : handle_(handle) {}
  OwnedHandle(const OwnedHandle&) = delete;
  OwnedHandle& operator=(const OwnedHandle&) = delete;
  OwnedHandle(OwnedHandle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  OwnedHandle& operator=(OwnedHandle&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.handle_, nullptr));
    return *this;
  }
  ~OwnedHandle() { Reset(); }

  Handle Get() const { return handle_; }
  void Reset(Handle handle = nullptr) {
    if (handle_ != nullptr && handle_ != handle) Release(handle_);
    handle_ = handle;
  }

 private:
  Handle handle_ = nullptr;
};
