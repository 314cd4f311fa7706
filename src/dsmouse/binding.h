// The program's side of the mouse-hook library's contract (dsmouse.h), shared by the backends
// that load the real library: installing and removing the hook, the discard setting, and the
// routine that the library calls, which hands each notification to the listener.
#pragma once

#include <exception>
#include <optional>

#include "dsmouse/dsmouse.h"
#include "platform/hook_library.h"

namespace wl::dsmouse {

// The library's functions that the program calls, resolved by the backend that loaded it.
struct Functions {
  SetMouseHookFn setMouseHook = nullptr;  // always there: loading fails without it
  SetDiscardFn setDiscard = nullptr;
};

// What a notification's message (a window-message identifier) and keys stand for.
MouseNotice NoticeOf(int32_t message, int32_t keys);

class Binding : public wl::HookLibrary {
 public:
  Binding() = default;
  ~Binding() override;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  void Install(Listener listener) final;
  void SetDiscard(Discard setting) final;
  void Remove() final;

 protected:
  // Loads the library from the program's own folder; called once, at the first install, and
  // the library stays loaded to the end of the process: a notification still under way at the
  // exit makes its last call into it after the hook's removal. Throws Failure
  // (HookLibraryUnusable) naming the library's path and the reason, also when it lacks
  // SetMouseHook.
  virtual Functions Load() = 0;
  // Where a failure that escaped the listener is told: nothing may unwind into the library.
  virtual void Trace(const std::exception& failure) noexcept;

 private:
  static int32_t DSMOUSE_CALL OnNotification(int32_t message, int32_t, int32_t, int32_t keys,
                                             int32_t) noexcept;

  std::optional<Functions> functions_;
  Listener listener_;
};

}  // namespace wl::dsmouse
