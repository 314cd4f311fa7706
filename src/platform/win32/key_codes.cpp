#include "platform/win32/key_codes.h"

namespace wl::win32 {
namespace {

constexpr uint16_t kDownOnly = 0x8000;

}  // namespace

uint8_t VirtualKey(Key key) {
  switch (key) {
    case Key::Alt:
      return 18;  // VK_MENU
    case Key::Control:
      return 17;  // VK_CONTROL
    case Key::C:
      return 67;
    case Key::V:
      return 86;
    case Key::Insert:
      return 45;  // VK_INSERT
  }
  return 0;
}

std::vector<KeyEvent> KeyEvents(Key key, bool up) {
  const KeyEvent event{VirtualKey(key), up, key == Key::Insert};
  if (key != Key::Alt) return {event};
  const KeyEvent mask[] = {{kMaskKey, false}, {kMaskKey, true}};
  if (up) return {mask[0], mask[1], event};
  return {event, mask[0], mask[1]};
}

bool ReadsAsHeld(const std::function<int16_t()>& read) {
  read();  // the first reading: its "pressed since" bit is stale
  return static_cast<uint16_t>(read()) == kDownOnly;
}

}  // namespace wl::win32
