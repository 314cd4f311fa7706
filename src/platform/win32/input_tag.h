// The mark on every input event this program synthesizes (the dwExtraInfo of its key and
// mouse events), so that its own hooks can tell it from the user's. Shared by wordlark.exe
// and dsmouse.dll.
#pragma once

#include <stdint.h>

namespace wl::win32 {

inline constexpr uintptr_t kOwnInputTag = 0x574C4B21;

}  // namespace wl::win32
