// Keys on X11: synthesized through XTest, their state read from the server, the user's own
// keys told apart from ours by the XInput device they come from.
#pragma once

#include <memory>
#include <vector>

#include "platform/keyboard.h"
#include "platform/qt/x11_keyboard.h"

class QSocketNotifier;

namespace wl::qt {

class Keyboard final : public wl::Keyboard {
 public:
  Keyboard();
  ~Keyboard() override;

  // Starts following the user's keys, so that the keys the user holds are known from the
  // start and a key we hold is let go as soon as the user lets go of it. Throws Failure
  // (DisplayUnavailable) when the X server lacks XInput 2.2.
  void Watch();

  void Press(Key key) override;
  void Release(Key key) override;
  bool IsDown(Key key) override;
  bool IsPhysicallyDown(Key key) override;
  bool CanType(std::u16string_view text) override;
  void TypeText(std::u16string_view text) override;

 private:
  x11::KeyboardConnection& Connection();
  void Send(const std::vector<x11::KeySym>& keys, bool up);
  void Mask();

  std::unique_ptr<x11::KeyboardConnection> connection_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace wl::qt
