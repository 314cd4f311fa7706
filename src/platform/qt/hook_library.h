// The mouse-hook library libdsmouse.so, loaded by its full path in the program's own folder:
// never through the search path, so no other library of that name can stand in for it.
#pragma once

#include "dsmouse/binding.h"

namespace wl::qt {

class HookLibrary final : public dsmouse::Binding {
 protected:
  dsmouse::Functions Load() override;
};

}  // namespace wl::qt
