// Synthesized keystrokes into the program under the pointer, and the state of keys.
#pragma once

namespace wl {

enum class Key { Alt, Control, C, V };

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // One key event into the foreground program. A backend may surround the event with what
  // its platform needs for it (Windows: a key no program acts on before Alt's release).
  virtual void Press(Key key) = 0;
  virtual void Release(Key key) = 0;
  // The key is down as the system sees it, our own events included.
  virtual bool IsDown(Key key) = 0;
  // The user holds the key with their own hands, apart from the events we synthesized.
  virtual bool IsPhysicallyDown(Key key) = 0;
};

}  // namespace wl
