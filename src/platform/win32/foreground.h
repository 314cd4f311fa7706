// The foreground around our popup menus. A popup menu closes on a click elsewhere only while
// its owner is the foreground window, so the menu takes the foreground; the window that had
// it gets it back, since keystrokes go to the foreground program. After a chosen item the
// return waits until the item's handler is under way (a dialog it opens can come to the
// front), and happens before our next keystroke or event processing.
#pragma once

#include "platform/win32/win32.h"

namespace wl::win32 {

class Foreground {
 public:
  // Gives the foreground to the window now, and waits until its thread has caught up.
  static void GiveTo(HWND window);

  // The window gets the foreground back at the next GiveBack.
  void GiveBackLater(HWND window) { toGiveBack_ = window; }
  // The user asked for our window: it keeps the foreground.
  void Keep() { toGiveBack_ = nullptr; }
  // Settles what is still pending; nothing when nothing is.
  void GiveBack();
  // The window that has the foreground once what is pending is settled: the one our keys go to.
  HWND Next() const { return toGiveBack_ ? toGiveBack_ : GetForegroundWindow(); }

 private:
  HWND toGiveBack_ = nullptr;
};

}  // namespace wl::win32
