// Synthesized keystrokes and key state.
#pragma once

#include <cstdint>

namespace wl::user32 {

inline constexpr uint32_t KEYEVENTF_KEYUP = 2;

// One synthesized key event into the foreground program.
void keybd_event(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t extraInfo);

// Bit 15: the key is down; bit 0: it was pressed since the previous reading.
int16_t GetAsyncKeyState(int32_t vk);

// Whether the user physically holds the key, apart from the events we synthesized.
bool KeyPhysicallyDown(int32_t vk);

}  // namespace wl::user32
