// The fake keyboard: the user's physical keys, the keys we synthesize, and the foreground
// program listening to them.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace wl::fake {

struct KeyboardState {
  std::map<int32_t, bool> down;              // as the system sees it, our events included
  std::map<int32_t, bool> physicallyDown;    // the user's hands only
  std::map<int32_t, bool> pressedSinceRead;  // bit 0 of GetAsyncKeyState
  std::deque<int16_t> scriptedReadings;      // when set, GetAsyncKeyState answers these first
  // The foreground program: each synthesized key event reaches it.
  std::vector<std::function<void(uint8_t vk, bool up)>> listeners;
};

KeyboardState& Keyboard();

void UserPresses(int32_t vk);
void UserReleases(int32_t vk);

}  // namespace wl::fake
