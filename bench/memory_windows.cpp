#include <windows.h>

#include <psapi.h>

#include "memory.h"

// Windows counts the working set (every resident page) and the private bytes committed, not
// the resident private pages: the private part is the committed one, the rest of the working
// set counts as file pages. Near enough to compare opening and lookups.
Memory Memory::Now() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof(counters);
  if (!GetProcessMemoryInfo(GetCurrentProcess(),
                            reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof(counters))) {
    return {};
  }
  const long privateKb = static_cast<long>(counters.PrivateUsage / 1024);
  const long residentKb = static_cast<long>(counters.WorkingSetSize / 1024);
  return {privateKb, residentKb > privateKb ? residentKb - privateKb : 0};
}
