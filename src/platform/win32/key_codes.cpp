#include "platform/win32/key_codes.h"

namespace wl::win32 {
namespace {

constexpr uint16_t kDownOnly = 0x8000;

// VkKeyScanExW's modifier bits.
constexpr uint8_t kShift = 1, kCtrl = 2, kAlt = 4;

bool IsSurrogate(char16_t unit) {
  return unit >= 0xD800 && unit <= 0xDFFF;
}

bool OneKeyMakes(int16_t keyScan) {
  const auto answer = static_cast<uint16_t>(keyScan);
  if ((answer & 0xFF) == 0xFF) return false;  // -1: no key makes it
  const uint8_t modifiers = answer >> 8;
  if (modifiers & ~(kShift | kCtrl | kAlt)) return false;
  const uint8_t altGr = kCtrl | kAlt;
  return (modifiers & altGr) == 0 || (modifiers & altGr) == altGr;
}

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

std::vector<UnitEvent> UnitEvents(std::u16string_view text) {
  std::vector<UnitEvent> events;
  events.reserve(text.size() * 2);
  for (const char16_t unit : text) {
    events.push_back({unit, false});
    events.push_back({unit, true});
  }
  return events;
}

bool LayoutTypes(std::u16string_view text, const std::function<int16_t(char16_t)>& keyScan) {
  for (const char16_t unit : text) {
    if (IsSurrogate(unit) || !OneKeyMakes(keyScan(unit))) return false;
  }
  return true;
}

bool ReadsAsHeld(const std::function<int16_t()>& read) {
  read();  // the first reading: its "pressed since" bit is stale
  return static_cast<uint16_t>(read()) == kDownOnly;
}

}  // namespace wl::win32
