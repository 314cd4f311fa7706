// Loading the mouse-hook library.
#pragma once

#include <string>

#include "dsmouse/dsmouse.h"

namespace wl::hooklib {

struct Library {
  SetMouseHookFn SetMouseHook = nullptr;
  SetDiscardFn SetDiscard = nullptr;
  SetMoveCallbackFn SetMoveCallback = nullptr;  // declared, never called
  AddMouseWindowFn AddMouseWindow = nullptr;
  RemoveMouseWindowFn RemoveMouseWindow = nullptr;
};

// Loads the library by its base name ("dsmouse") from the program's own folder only, never
// through the system's search path, and resolves its functions (those it lacks stay null).
// Throws wl::Failure naming the library and the reason when it cannot be loaded. The library
// stays loaded for the rest of the process.
Library Load(const std::string& name);

}  // namespace wl::hooklib
