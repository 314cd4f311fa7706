// The foreground window, whose class tells a console from other programs. Windows keeps no
// selection apart from the clipboard.
#pragma once

#include "platform/focus.h"
#include "platform/win32/foreground.h"

namespace wl::win32 {

class Focus final : public wl::Focus {
 public:
  explicit Focus(Foreground& foreground) : foreground_(foreground) {}

  std::vector<std::string> WindowClass() override;
  std::u16string SelectedText() override { return {}; }

 private:
  Foreground& foreground_;
};

}  // namespace wl::win32
