// Keys through a virtual keyboard of our own (zwp_virtual_keyboard_v1), with the user's
// keymap, so that the program reads the keys as the user's keyboard would send them. The
// virtual keyboard sends its own modifier state: the compositor delivers our Ctrl+C as Ctrl+C
// even while the user holds Alt, and gives the user's keyboard its own state back at its next
// key. Text is typed the same way: each character by the key and level that make it in the
// keymap, the level's modifiers (Shift, AltGr) in our keyboard's own state, so that the user's
// Caps Lock or held keys change nothing. A Wayland client cannot see the user's keys: only the
// gesture's binding tells that Alt is held.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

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
  bool CanType(std::u16string_view text) override;
  void TypeText(std::u16string_view text) override;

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
  void FollowSeat(uint32_t capabilities);
  void Use(xkb_keymap* keymap);
  void Send(Key key, bool down);
  void SendModifiers(xkb_mod_mask_t extra, xkb_layout_index_t layout);

  Connection& connection_;
  std::unique_ptr<xkb_context, void (*)(xkb_context*)> context_;
  wl_keyboard* seatKeyboard_ = nullptr;
  zwp_virtual_keyboard_v1* keyboard_ = nullptr;
  std::map<Key, KeyCode> codes_;
  std::map<Key, bool> held_;  // pressed by us and not yet released
  std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> keymap_{nullptr, xkb_keymap_unref};
  std::string keymapText_;
  bool chordHeld_ = false;
};

}  // namespace wl::wayland
