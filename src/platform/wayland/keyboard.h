// Keys through a virtual keyboard of our own (zwp_virtual_keyboard_v1), with the user's
// keymap, so that the program reads the keys as the user's keyboard would send them. The
// virtual keyboard sends its own modifier state: the compositor delivers our Ctrl+C as Ctrl+C
// even while the user holds Alt, and gives the user's keyboard its own state back at its next
// key. A Wayland client cannot see the user's keys: only the gesture's binding tells that Alt
// is held.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include <map>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/keyboard.h"
#include "platform/wayland/connection.h"

struct wl_keyboard;
struct zwp_virtual_keyboard_v1;

namespace wl::wayland {

class Keyboard final : public wl::Keyboard {
 public:
  // Throws Failure (DisplayUnavailable) when no keymap can be made.
  explicit Keyboard(Connection& connection);
  ~Keyboard() override;
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  void Press(Key key) override;
  void Release(Key key) override;
  bool IsDown(Key key) override;
  bool IsPhysicallyDown(Key key) override;

  // While the compositor's binding for the gesture runs, the user holds Alt.
  void SetGestureChordHeld(bool held) { chordHeld_ = held; }

  // The seat keyboard's keymap (a C callback with this object as its data): the user's
  // layout, also after the user switches it.
  void OnKeymap(uint32_t format, int fd, uint32_t size);

 private:
  struct KeyCode {
    uint32_t code = 0;      // evdev code, as the protocol wants it
    xkb_mod_mask_t mask = 0;  // the modifier it is, if any
    bool operator==(const KeyCode&) const = default;
  };
  void Use(xkb_keymap* keymap);
  void Send(Key key, bool down);

  Connection& connection_;
  std::unique_ptr<xkb_context, void (*)(xkb_context*)> context_;
  wl_keyboard* seatKeyboard_ = nullptr;
  zwp_virtual_keyboard_v1* keyboard_ = nullptr;
  std::map<Key, KeyCode> codes_;
  std::map<Key, bool> held_;  // pressed by us and not yet released
  std::string keymapText_;
  bool chordHeld_ = false;
};

}  // namespace wl::wayland
