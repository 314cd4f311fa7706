// The Alt and right-click gesture, over the mouse-hook library "dsmouse".
#pragma once

#include <cstdint>

#include "dsmouse/dsmouse.h"

namespace wl::modMouseHook {

void InstallMouseHook();
void RemoveMouseHook();

// Called by the hook library for each mouse notification; returns 0 on every path.
int32_t DSMOUSE_CALL MouseHookProc(int32_t message, int32_t a, int32_t b, int32_t c, int32_t d);

void Reset();

}  // namespace wl::modMouseHook
