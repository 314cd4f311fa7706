#include "platform/wayland/gesture_source.h"

namespace wl::wayland {
namespace {

// Undoes the gesture's state however the listener ends.
class GestureUnderWay {
 public:
  GestureUnderWay(bool& underWay, Keyboard& keyboard) : underWay_(underWay), keyboard_(keyboard) {
    underWay_ = true;
    keyboard_.SetGestureChordHeld(true);
  }
  ~GestureUnderWay() {
    keyboard_.SetGestureChordHeld(false);
    underWay_ = false;
  }
  GestureUnderWay(const GestureUnderWay&) = delete;
  GestureUnderWay& operator=(const GestureUnderWay&) = delete;

 private:
  bool& underWay_;
  Keyboard& keyboard_;
};

}  // namespace

void GestureSource::Trigger() {
  if (!listener_ || underWay_) return;
  const GestureUnderWay guard(underWay_, keyboard_);
  const Listener listener = listener_;  // the listener may remove itself
  // The binding is for Alt with the button: Alt was down at both.
  listener({MouseEvent::RightButtonDown, AltAtEvent::Down});
  listener({MouseEvent::RightButtonUp, AltAtEvent::Down});
}

}  // namespace wl::wayland
