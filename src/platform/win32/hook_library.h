// The mouse-hook library dsmouse.dll, loaded by its full path in the program's own folder:
// never through the search path, where a planted copy could be found first.
#pragma once

#include "dsmouse/binding.h"

namespace wl::win32 {

class HookLibrary final : public dsmouse::Binding {
 protected:
  dsmouse::Functions Load() override;
  void Trace(const std::exception& failure) noexcept override;
};

}  // namespace wl::win32
