#include "platform/fake/fake_user32.h"

#include <string>

#include "platform/fake/desktop.h"
#include "platform/user32.h"

namespace wl::fake {
namespace {
ResetRegistration reset([] { Keyboard() = KeyboardState{}; });
}  // namespace

KeyboardState& Keyboard() {
  static KeyboardState state;
  return state;
}

void UserPresses(int32_t vk) {
  Keyboard().physicallyDown[vk] = true;
  Keyboard().down[vk] = true;
  Keyboard().pressedSinceRead[vk] = true;
}

void UserReleases(int32_t vk) {
  Keyboard().physicallyDown[vk] = false;
  Keyboard().down[vk] = false;
}

}  // namespace wl::fake

namespace wl::user32 {

using fake::Keyboard;

void keybd_event(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t extraInfo) {
  fake::Record("keybd_event(" + std::to_string(vk) + "," + std::to_string(scan) + "," +
               std::to_string(flags) + "," + std::to_string(extraInfo) + ")");
  const bool up = (flags & KEYEVENTF_KEYUP) != 0;
  Keyboard().down[vk] = !up;
  if (!up) Keyboard().pressedSinceRead[vk] = true;
  auto listeners = Keyboard().listeners;  // a listener may add another
  for (auto& listener : listeners) listener(vk, up);
}

int16_t GetAsyncKeyState(int32_t vk) {
  fake::Record("GetAsyncKeyState(" + std::to_string(vk) + ")");
  if (!Keyboard().scriptedReadings.empty()) {
    const int16_t reading = Keyboard().scriptedReadings.front();
    Keyboard().scriptedReadings.pop_front();
    return reading;
  }
  int16_t reading = Keyboard().down[vk] ? static_cast<int16_t>(0x8000) : 0;
  if (Keyboard().pressedSinceRead[vk]) reading |= 1;
  Keyboard().pressedSinceRead[vk] = false;
  return reading;
}

bool KeyPhysicallyDown(int32_t vk) {
  fake::Record("KeyPhysicallyDown(" + std::to_string(vk) + ")");
  return Keyboard().physicallyDown[vk];
}

}  // namespace wl::user32
