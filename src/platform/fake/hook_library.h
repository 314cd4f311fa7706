// The fake mouse-hook library: it can be missing or lack SetMouseHook, records the discard
// settings, and delivers mouse events to the program (also nested, from inside a wait).
#pragma once

#include <optional>
#include <vector>

#include "platform/hook_library.h"
#include "platform/keyboard.h"

namespace wl::fake {

class HookLibrary final : public wl::HookLibrary {
 public:
  explicit HookLibrary(wl::Keyboard& keyboard) : keyboard_(keyboard) {}

  void Install(Listener listener) override;
  void SetDiscard(Discard setting) override;
  void Remove() override { listener_ = nullptr; }

  // The library reports a mouse event: to the program while its hook is installed. It tells
  // whether Alt was down at the event, read from the keyboard as the event is delivered unless
  // given (an event handled after the user let go of Alt), or not at all where the library
  // does not tell.
  void Deliver(MouseEvent event, std::optional<AltAtEvent> alt = std::nullopt);
  bool Installed() const { return static_cast<bool>(listener_); }

  bool present = true;          // the library's file is beside the program
  bool hasSetMouseHook = true;  // it exports SetMouseHook
  bool tellsKeys = true;        // its notifications say whether Alt was down
  Discard discard = Discard::AtRest;
  std::vector<Discard> discardCalls;  // every setting made, in order

 private:
  wl::Keyboard& keyboard_;
  bool loaded_ = false;
  Listener listener_;
};

}  // namespace wl::fake
