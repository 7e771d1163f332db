// A Windows test program that crashes, as a faulty one would: with an access violation that no
// handler takes. Run under the tests' Wine, its entry must fail as soon as it crashes; a
// debugger that waits for someone to close its window would hold the entry until its timeout.
#include <windows.h>

#include <cstdio>

int main() {
  std::puts("crash_at_once: crashing now");
  std::fflush(stdout);
  RaiseException(EXCEPTION_ACCESS_VIOLATION, EXCEPTION_NONCONTINUABLE, 0, nullptr);
  std::puts("crash_at_once: still running after the crash");
  return 0;
}
