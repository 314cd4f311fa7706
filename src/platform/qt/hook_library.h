// The mouse-hook library libdsmouse.so, loaded by its full path in the program's own folder:
// never through the search path, so no other library of that name can stand in for it.
#pragma once

#include <cstdint>
#include <string>

#include "dsmouse/dsmouse.h"
#include "platform/hook_library.h"

namespace wl::qt {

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
  static int32_t DSMOUSE_CALL OnNotification(int32_t message, int32_t, int32_t, int32_t,
                                             int32_t) noexcept;
  void Load();

  std::string path_;
  SetMouseHookFn setMouseHook_ = nullptr;
  SetDiscardFn setDiscard_ = nullptr;
  bool loaded_ = false;
  Listener listener_;
};

}  // namespace wl::qt
