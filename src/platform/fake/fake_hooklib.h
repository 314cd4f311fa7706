// The fake mouse-hook library: delivers notifications to the installed routine (also nested,
// from inside an event pump) and records the calls into it.
#pragma once

#include <cstdint>
#include <vector>

#include "dsmouse/dsmouse.h"

namespace wl::fake {

struct HookLibraryState {
  bool present = true;          // the library file is beside the program
  bool hasSetMouseHook = true;  // it exports SetMouseHook
  DsMouseProc installed = nullptr;
  int32_t discard = 0;
  std::vector<int32_t> discardCalls;
};

HookLibraryState& HookLibrary();

// The library reports a mouse event; returns what the routine returned (0 when no hook).
int32_t DeliverMouse(int32_t message);

}  // namespace wl::fake
