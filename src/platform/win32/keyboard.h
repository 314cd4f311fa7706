// Synthesized keys (keybd_event, marked as ours), typed text (SendInput's Unicode key events,
// marked as ours too), the system's key state, and the keys the user physically holds.
//
// After our own synthesized Alt release the system's key state reads Alt as up, although the
// user may still hold it; only the keyboard events themselves tell the two apart. A low-level
// keyboard hook on a thread of its own keeps the state of the keys from real devices: events
// that were injected (ours, and any other program's) are left out, so that we never press a
// key again that no hand holds. The thread does nothing else, so the hook never keeps the
// system's keyboard waiting.
#pragma once

#include <array>
#include <atomic>
#include <future>
#include <thread>

#include "platform/keyboard.h"
#include "platform/win32/foreground.h"
#include "platform/win32/win32.h"

namespace wl::win32 {

class Keyboard final : public wl::Keyboard {
 public:
  // Starts watching the keyboard.
  explicit Keyboard(Foreground& foreground);
  ~Keyboard() override;
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  void Press(Key key) override;
  void Release(Key key) override;
  bool IsDown(Key key) override;
  bool IsPhysicallyDown(Key key) override;
  // By the keyboard layout of the thread of the window that gets our keys next.
  bool CanType(std::u16string_view text) override;
  // As Unicode key events: each character arrives as the program's WM_CHAR whatever key
  // would make it, and no modifier is pressed for it.
  void TypeText(std::u16string_view text) override;

 private:
  void Send(Key key, bool up);
  void Watch(std::promise<DWORD>& started);

  Foreground& foreground_;
  // The state of each virtual key from real devices, written by the watching thread.
  std::array<std::atomic<bool>, 256> physicallyDown_{};
  std::atomic<bool> watching_{false};
  DWORD watchThreadId_ = 0;
  std::thread watchThread_;
};

}  // namespace wl::win32
