// What the tray icon's notifications stand for. Pure rules, no system calls, so that the unit tests
// check them on any platform.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/tray_icon.h"

namespace wl::win32 {

// The tray icon's notifications come as a message of their own (WM_APP + 1), so that nothing
// the window gets otherwise, a pointer move least of all, can be taken for one.
inline constexpr uint32_t kTrayCallbackMessage = 0x8000 + 1;

// The callback carries the mouse message over the icon in its lParam; the two the program
// answers become events, the others (moves, presses, the middle button) none.
std::optional<TrayEvent> TrayEventOf(uint32_t mouseMessage);

}  // namespace wl::win32
