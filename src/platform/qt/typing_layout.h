// How the keyboard's current layout types characters: for each character it can make, the key
// and the level keys (Shift, AltGr) held around it. Built from the keyboard's keymap with the
// group and the locked modifiers (CapsLock, NumLock) the keyboard is in, so that the keys sent
// make exactly those characters in the program that reads them. No X here: the keymap comes
// from the server in x11_keyboard.cpp, from names in the unit tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

struct xkb_keymap;

namespace wl::qt {

struct Keystroke {
  uint32_t key = 0;                 // the keycode
  std::vector<uint32_t> levelKeys;  // pressed before the key in this order, let go after it in reverse
  bool operator==(const Keystroke&) const = default;
};

class TypingLayout {
 public:
  // The layout of `group` (its index in the keymap) with the locked modifiers' mask. Only
  // characters that the layout types without another group or a temporary change of the keymap
  // count; of several ways to one character, the one with the fewest level keys, then the
  // lowest keycode (the main block before the keypad).
  TypingLayout(xkb_keymap* keymap, uint32_t group, uint32_t lockedModifiers);

  // The keystrokes of the whole text, one per character; nothing when the layout lacks one of
  // its characters (control characters and line breaks included).
  std::optional<std::vector<Keystroke>> Strokes(std::u16string_view text) const;

 private:
  std::unordered_map<char32_t, Keystroke> strokes_;
};

}  // namespace wl::qt
