// The UI thread's message loop and its waits. A wait blocks in MsgWaitForMultipleObjectsEx
// for the time that is left, dispatching messages as they come (nested notifications of the
// hook library and the tray included); the clipboard's changes wake it through a listener
// window that gets WM_CLIPBOARDUPDATE. Nothing spins.
#pragma once

#include "platform/event_loop.h"
#include "platform/win32/clipboard.h"
#include "platform/win32/foreground.h"
#include "platform/win32/win32.h"
#include "platform/win32/window.h"

namespace wl::win32 {

class EventLoop final : public wl::EventLoop {
 public:
  EventLoop(Window& window, Foreground& foreground, Clipboard& clipboard);
  ~EventLoop() override;
  EventLoop(const EventLoop&) = delete;
  EventLoop& operator=(const EventLoop&) = delete;

  int Run() override;
  double Now() override;  // the performance counter
  void ProcessPendingEvents() override;
  void WaitFor(double seconds) override;
  bool WaitForClipboardChange(uint64_t since, double seconds) override;
  // A program's read of our text reaches us as a sent message, which wakes the wait.
  bool WaitForClipboardRead(uint64_t since, double seconds) override;

 private:
  void Deliver(MSG& msg);
  void WaitForMessages(double seconds);

  Window& window_;
  Foreground& foreground_;
  Clipboard& clipboard_;
  double ticksPerSecond_;
  HWND clipboardListener_;
  bool quitting_ = false;  // WM_QUIT came: the loop and its waits end
};

}  // namespace wl::win32
