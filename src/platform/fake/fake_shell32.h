// The fake shell: records what the program hands it, keeps the icon that the tray would show,
// and raises the icon's notifications as the toolkit would deliver them.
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

// The icon as the tray shows it, read from the record of the add.
struct TrayIcon {
  uint32_t hWnd, uID, uCallbackMessage;
  std::string tip;  // the tip bytes up to the first zero byte
};

struct ShellState {
  std::vector<std::pair<uint32_t, shell32::NotifyIconRecord>> notifyCalls;
  std::vector<ShellExecuteCall> executeCalls;
  bool iconAccepted = true;                   // whether the tray takes an added icon
  intptr_t executeResult = 42;                // 31: no program is associated with the address
  std::optional<std::u16string> unreachable;  // the shell cannot be called: this failure
  std::optional<TrayIcon> icon;               // the icon in the tray, if any
};

ShellState& Shell();

// The user double-clicks (515), releases the right button (517), ... over the tray icon: the
// icon's callback reaches the form as a pointer move with x = message × twips per pixel.
void TrayNotify(uint32_t mouseMessage);

}  // namespace wl::fake
