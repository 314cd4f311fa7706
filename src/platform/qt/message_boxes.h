// Message boxes as Qt's, with one OK button.
#pragma once

#include "platform/message_box.h"

namespace wl::qt {

class MessageBoxes final : public wl::MessageBoxes {
 public:
  void Show(const std::u16string& text, const std::u16string& title, BoxIcon icon) override;
};

}  // namespace wl::qt
