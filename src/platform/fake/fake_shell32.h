// The fake shell: records what the program hands it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/shell32.h"

namespace wl::fake {

struct ShellExecuteCall {
  uintptr_t hwnd;
  std::optional<std::string> operation, file, parameters, directory;
  int32_t showCmd;
};

struct ShellState {
  std::vector<std::pair<uint32_t, shell32::NotifyIconRecord>> notifyCalls;
  std::vector<ShellExecuteCall> executeCalls;
  bool iconAccepted = true;                   // the result of Shell_NotifyIconA
  std::optional<std::u16string> unreachable;  // the shell cannot be called: this failure
};

ShellState& Shell();

}  // namespace wl::fake
