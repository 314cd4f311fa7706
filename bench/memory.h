// The process's resident memory, one implementation per system (memory_linux.cpp,
// memory_windows.cpp).
#pragma once

// In kB: private memory, and pages of mapped files, which the system shares with its file
// cache and drops at will.
struct Memory {
  long anonKb = 0;
  long fileKb = 0;

  static Memory Now();
  long TotalKb() const { return anonKb + fileKb; }
  Memory operator-(const Memory& other) const {
    return {anonKb - other.anonKb, fileKb - other.fileKb};
  }
};
