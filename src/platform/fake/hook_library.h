// The fake mouse-hook library: it can be missing or lack SetMouseHook, records the discard
// settings, and delivers mouse events to the program (also nested, from inside a wait).
#pragma once

#include <vector>

#include "platform/hook_library.h"

namespace wl::fake {

class HookLibrary final : public wl::HookLibrary {
 public:
  void Install(Listener listener) override;
  void SetDiscard(Discard setting) override;
  void Remove() override { listener_ = nullptr; }

  // The library reports a mouse event: to the program while its hook is installed.
  void Deliver(MouseEvent event);
  bool Installed() const { return static_cast<bool>(listener_); }

  bool present = true;          // the library's file is beside the program
  bool hasSetMouseHook = true;  // it exports SetMouseHook
  Discard discard = Discard::AtRest;
  std::vector<Discard> discardCalls;  // every setting made, in order

 private:
  bool loaded_ = false;
  Listener listener_;
};

}  // namespace wl::fake
