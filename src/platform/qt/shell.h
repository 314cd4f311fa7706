// Addresses opened by the desktop's handler (xdg-open).
#pragma once

#include "platform/shell.h"

namespace wl::qt {

class Shell final : public wl::Shell {
 public:
  void Open(const std::u16string& address) override;
};

}  // namespace wl::qt
