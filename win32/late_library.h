#pragma once
// A system DLL that the program needs only now and then, loaded at its first use instead of at
// start-up, so that a clock that runs all day carries it only once something asks for it.
#include <windows.h>

// A DLL of the system folder, loaded at its first use and kept until the process ends. It is
// never freed: what was made with it (the tab images, an accessible object a reader still
// holds) may live until the exit.
class LateLibrary {
 public:
  constexpr explicit LateLibrary(const char* fileName) : fileName_(fileName) {}

  // The loaded DLL, or null when it cannot be loaded; a failure is tried again at the next use.
  HMODULE Load();

  // The export of that name with the type of Function, or null.
  template <class Function>
  Function* Find(const char* name) {
    // Through the generic function pointer type, which any function pointer converts to and
    // back from.
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(Address(name)));
  }

 private:
  FARPROC Address(const char* name);

  const char* fileName_;
  HMODULE module_ = nullptr;
};
