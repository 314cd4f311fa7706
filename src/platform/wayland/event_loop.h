// The UI thread's event loop on Wayland: the toolkit's loop, which also handles our Wayland
// connection's events, with the clipboard waits on the data-control clipboard.
#pragma once

#include "platform/event_loop.h"
#include "platform/wayland/clipboard.h"

namespace wl::wayland {

class EventLoop final : public wl::EventLoop {
 public:
  explicit EventLoop(Clipboard& clipboard) : clipboard_(clipboard) {}

  int Run() override;
  double Now() override;
  void ProcessPendingEvents() override;
  void WaitFor(double seconds) override;
  bool WaitForClipboardChange(uint64_t since, double seconds) override;

 private:
  Clipboard& clipboard_;
};

}  // namespace wl::wayland
