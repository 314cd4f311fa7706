// The keyboard as the X server sees it, on a private Xlib connection: keys synthesized through
// XTest, the server's key state, and which keys the user holds apart from the ones we
// synthesized. Plain interface: Xlib's macros stay inside x11_keyboard.cpp.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace wl::qt::x11 {

using KeySym = unsigned long;

class KeyboardConnection {
 public:
  // Opens the connection and starts following the keys. Throws wl::Failure
  // (DisplayUnavailable) when there is no X display or it lacks XInput 2.2.
  KeyboardConnection();
  ~KeyboardConnection();
  KeyboardConnection(const KeyboardConnection&) = delete;
  KeyboardConnection& operator=(const KeyboardConnection&) = delete;

  int FileDescriptor() const;  // for the event loop
  void ProcessEvents();

  // One key event through XTest, of the first of the keys that this keyboard has; nothing
  // when it has none of them.
  void SendKey(const std::vector<KeySym>& keysyms, bool up);
  // Whether any of the keys is down, our own events included.
  bool AnyDown(const std::vector<KeySym>& keysyms);
  // Whether the user holds one of the keys, leaving out the events that we synthesized.
  bool PhysicallyDown(const std::vector<KeySym>& keysyms);

  // Whether Type can make the text with the layout in the keyboard's current group: every
  // character is on it, and no modifier is held that would change the keys' meaning (Alt only
  // where our release of it takes: a key that another keyboard holds cannot be let go for it).
  bool CanType(std::u16string_view text);
  // Types the text by the current group's keys, each with the level keys it needs around it;
  // nothing when the layout cannot (it changed since CanType).
  void Type(std::u16string_view text);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Makes every request of the toolkit's own connection reach the server first (a menu's
// ungrab before the keys meant for the program beneath it).
void SyncDisplay(void* display);

}  // namespace wl::qt::x11
