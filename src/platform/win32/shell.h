// Opening an address through the shell: ShellExecuteA with the address in the ANSI code page,
// no owner window, the default verb, a normally shown window.
#pragma once

#include "platform/shell.h"

namespace wl::win32 {

class Shell final : public wl::Shell {
 public:
  void Open(const std::u16string& address) override;
};

}  // namespace wl::win32
