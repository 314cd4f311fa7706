// Modal message boxes: MessageBoxW with OK and the icon. The help window owns them while it is
// on the screen; a hidden or minimized owner would hide the box with it, so then there is none.
#pragma once

#include "platform/message_box.h"
#include "platform/win32/window.h"

namespace wl::win32 {

class MessageBoxes final : public wl::MessageBoxes {
 public:
  // Without an owner window: the boxes of a program whose window could not be made.
  MessageBoxes() = default;
  explicit MessageBoxes(const Window& owner) : owner_(&owner) {}

  void Show(const std::u16string& text, const std::u16string& title, BoxIcon icon) override;

 private:
  const Window* owner_ = nullptr;
};

}  // namespace wl::win32
