// Modal message boxes with one OK button.
#pragma once

#include <string>

namespace wl {

enum class BoxIcon { Exclamation, Information };

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Lines are separated by CR LF. Returns when the user has closed the box.
  virtual void Show(const std::u16string& text, const std::u16string& title, BoxIcon icon) = 0;
};

}  // namespace wl
