// The keyboard in Windows' terms: virtual-key codes, the key events that one press or release
// of ours becomes, and how a reading of GetAsyncKeyState is taken. Pure rules, no system
// calls, so that the unit tests check them on any platform.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace wl::win32 {

// An unassigned virtual key. A program that sees Alt go down and up with no key between
// takes it for an Alt tap and enters its menu bar, which then eats the next shortcut. The
// user's Alt press reached it, the click between was withheld, so every Alt release of ours
// comes right after this key's press and release; and the user's Alt release may follow an
// Alt press of ours, so this key's press and release come right after every one.
inline constexpr uint8_t kMaskKey = 0xE8;

struct KeyEvent {
  uint8_t virtualKey;
  bool up;
  // Insert without it is the numeric keypad's 0.
  bool extended = false;
  bool operator==(const KeyEvent&) const = default;
};

uint8_t VirtualKey(Key key);

// The events that press (up = false) or release the key, in the order they are sent.
std::vector<KeyEvent> KeyEvents(Key key, bool up);

// GetAsyncKeyState's bit 15 says the key is down, bit 0 that it was pressed since the
// previous reading. The key counts as held only when, after a first reading that clears
// bit 0, a fresh reading is exactly "down": down, and not pressed again in between.
// `read` takes one reading of the key.
bool ReadsAsHeld(const std::function<int16_t()>& read);

// Typed text goes out unit by unit (SendInput with KEYEVENTF_UNICODE): each UTF-16 unit of it,
// a surrogate too, goes down and up before the next one, so no key is ever left down.
struct UnitEvent {
  char16_t unit;
  bool up;
  bool operator==(const UnitEvent&) const = default;
};

std::vector<UnitEvent> UnitEvents(std::u16string_view text);

// Whether the keyboard layout types the text: every character comes from one key with no
// modifier, Shift, AltGr (Ctrl+Alt) or Shift+AltGr. `keyScan` answers as VkKeyScanExW does for
// one unit: the virtual key in the low byte (-1 for no key), the modifiers in the high byte
// (1 Shift, 2 Ctrl, 4 Alt, higher bits other states). Ctrl alone makes a control code and Alt
// alone a menu key; a surrogate is half a character, which no key makes.
bool LayoutTypes(std::u16string_view text, const std::function<int16_t(char16_t)>& keyScan);

}  // namespace wl::win32
