#pragma once
// How much memory the process holds now, for tests that it stays flat.
#include <unistd.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime answers this (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace testsupport {

// The process's resident size. Under the address sanitizer, freed memory
// waits in its quarantine (a few hundred megabytes) before it is used again,
// so what grows there is the heap the program still holds.
inline long residentBytes() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * ::sysconf(_SC_PAGESIZE);
#endif
}

}  // namespace testsupport
