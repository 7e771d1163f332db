#include "win32/late_library.h"

HMODULE LateLibrary::Load() {
  if (module_ != nullptr) return module_;
  // From the system folder by its full path: COMCTL32 is no known DLL, and by its name alone it
  // would first be looked for beside the program, wherever that was unzipped.
  char path[MAX_PATH];
  const UINT length = GetSystemDirectoryA(path, MAX_PATH);
  if (length == 0 || length + 1 + lstrlenA(fileName_) >= MAX_PATH) return nullptr;
  path[length] = '\\';
  lstrcpyA(path + length + 1, fileName_);
  module_ = LoadLibraryA(path);
  return module_;
}

FARPROC LateLibrary::Address(const char* name) {
  const HMODULE module = Load();
  return module != nullptr ? GetProcAddress(module, name) : nullptr;
}
