// The fake keyboard: the keys the system sees down (our synthesized events included), the
// keys the user holds, every key event we sent in order, and the foreground program that
// hears them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"

namespace wl::fake {

struct KeyEvent {
  Key key;
  bool up;
  std::u16string text;  // not empty: the keys of this text were typed (key and up unused)
  bool operator==(const KeyEvent&) const = default;
};

// "-Alt +Ctrl +C -C -Ctrl +Alt": each event, "+" down and "-" up; typed text in quotes.
std::string Describe(const std::vector<KeyEvent>& events);

class Keyboard final : public wl::Keyboard {
 public:
  void Press(Key key) override { Send({key, false, {}}); }
  void Release(Key key) override { Send({key, true, {}}); }
  bool IsDown(Key key) override { return Down(key); }
  bool IsPhysicallyDown(Key key) override { return down_[Index(key)].physically; }
  bool CanType(std::u16string_view text) override;
  void TypeText(std::u16string_view text) override;

  // The user's hands.
  void UserPresses(Key key);
  void UserReleases(Key key);

  bool Down(Key key) const { return down_[Index(key)].bySystem; }
  // No key is down that the user does not hold: nothing of ours was left pressed.
  bool NoneLeftDown() const;

  // The characters the layout has keys for: printable ASCII, unless a test says otherwise.
  std::function<bool(char16_t)> layoutHas = [](char16_t c) { return c >= 0x20 && c < 0x7F; };

  std::vector<KeyEvent> sent;
  std::function<void(KeyEvent)> foreground;  // hears every event we send

 private:
  struct State {
    bool bySystem = false;
    bool physically = false;
  };
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  void Send(KeyEvent event);

  std::array<State, static_cast<size_t>(Key::Insert) + 1> down_{};
};

}  // namespace wl::fake
