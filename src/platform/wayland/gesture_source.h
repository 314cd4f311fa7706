// The gesture on Wayland: the compositor's binding for Alt and the right button runs
// `wordlark --gesture`, which hands it to the running program. The binding keeps both clicks
// from the program under the pointer, so there is nothing to withhold here: the gesture is
// its press (capture) and its release (menu) at once.
#pragma once

#include "platform/hook_library.h"
#include "platform/wayland/keyboard.h"

namespace wl::wayland {

class GestureSource final : public wl::HookLibrary {
 public:
  explicit GestureSource(Keyboard& keyboard) : keyboard_(keyboard) {}

  void Install(Listener listener) override { listener_ = std::move(listener); }
  void SetDiscard(Discard) override {}
  void Remove() override { listener_ = nullptr; }

  // One gesture from the binding. Another one while the menu is open is dropped: the user's
  // click then belongs to the menu.
  void Trigger();

 private:
  Keyboard& keyboard_;
  Listener listener_;
  bool underWay_ = false;
};

}  // namespace wl::wayland
