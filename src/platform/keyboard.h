// Synthesized keystrokes into the program under the pointer, and the state of keys.
#pragma once

#include <string_view>

namespace wl {

enum class Key { Alt, Control, C, V, Insert };

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // One key event into the foreground program. Many programs take Alt going down and up with
  // no key between for an Alt tap and put the keyboard on their menu bar; the user's own Alt
  // press or release may pair with ours into one. So every Alt press of ours is followed, and
  // every Alt release preceded, by a key that no program acts on (the backend's mask key).
  virtual void Press(Key key) = 0;
  virtual void Release(Key key) = 0;
  // The key is down as the system sees it, our own events included.
  virtual bool IsDown(Key key) = 0;
  // The user holds the key with their own hands, apart from the events we synthesized.
  virtual bool IsPhysicallyDown(Key key) = 0;

  // Whether TypeText can type every character of the text with the keyboard layout the
  // focused program reads keys in (its current group or language included).
  virtual bool CanType(std::u16string_view text) {
    (void)text;
    return false;
  }
  // Types the text into the focused program, key by key as that layout makes each character,
  // pressing and letting go of the level keys a character needs (Shift, AltGr) around it; no
  // key is left down. Modifiers the user holds are the caller's to release first.
  virtual void TypeText(std::u16string_view text) { (void)text; }
};

}  // namespace wl
