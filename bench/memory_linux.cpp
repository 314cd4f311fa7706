#include <fstream>
#include <string>

#include "memory.h"

// From /proc/self/status: "RssAnon" and "RssFile".
Memory Memory::Now() {
  Memory memory;
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("RssAnon:", 0) == 0) memory.anonKb = std::stol(line.substr(8));
    if (line.rfind("RssFile:", 0) == 0) memory.fileKb = std::stol(line.substr(8));
  }
  return memory;
}
