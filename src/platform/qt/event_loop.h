// The UI thread's event loop on Qt: the application's own loop, and waits that block in an
// event loop of their own until a timer or the clipboard's change ends them.
#pragma once

#include "platform/event_loop.h"
#include "platform/qt/clipboard.h"

namespace wl::qt {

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

}  // namespace wl::qt
