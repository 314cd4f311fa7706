// The mouse-hook library dsmouse.dll, loaded by its full path in the program's own folder:
// never through the search path, where a planted copy could be found first. Its notifications
// come through a routine with the library's signature (see dsmouse.h), which hands them to
// the listener as mouse events.
#pragma once

#include "dsmouse/dsmouse.h"
#include "platform/hook_library.h"
#include "platform/win32/win32.h"

namespace wl::win32 {

class HookLibrary final : public wl::HookLibrary {
 public:
  HookLibrary() = default;
  ~HookLibrary() override;
  HookLibrary(const HookLibrary&) = delete;
  HookLibrary& operator=(const HookLibrary&) = delete;

  void Install(Listener listener) override;
  void SetDiscard(Discard setting) override;
  void Remove() override;

 private:
  void Load();

  // Loaded at the first install, never unloaded: a notification still under way at the exit
  // makes its last call into the library after the program's end has begun.
  HMODULE module_ = nullptr;
  SetMouseHookFn setMouseHook_ = nullptr;
  SetDiscardFn setDiscard_ = nullptr;
  Listener listener_;
  bool installed_ = false;
};

}  // namespace wl::win32
