// The tray icon: its record and the only two places that hand it to the shell.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace wl::modSysTray {

struct NotifyIconData {
  uint32_t cbSize = 0;
  uint32_t hWnd = 0;
  uint32_t uID = 0;
  uint32_t uFlags = 0;
  uint32_t uCallbackMessage = 0;
  uint32_t hIcon = 0;
  std::array<char16_t, 64> szTip{};
};

// Module state: zero at program start; written only by AddTrayIcon and RemoveTrayIcon.
extern NotifyIconData TrayIconData;

// The form is always frmHelp; an empty tip makes the form's caption the tip.
void AddTrayIcon(const std::u16string& tip);
void RemoveTrayIcon();

void Reset();

}  // namespace wl::modSysTray
