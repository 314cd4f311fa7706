// The fake shell: records each address it was asked to open, or cannot be reached at all.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/shell.h"

namespace wl::fake {

class Shell final : public wl::Shell {
 public:
  void Open(const std::u16string& address) override;

  std::vector<std::u16string> opened;
  std::optional<std::u16string> unreachable;  // set: Open fails with this description
};

}  // namespace wl::fake
