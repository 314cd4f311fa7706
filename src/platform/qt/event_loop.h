// The UI thread's event loop on Qt: the application's own loop, and waits that block in an
// event loop of their own until a timer or the clipboard's change ends them.
#pragma once

#include <functional>

#include "platform/event_loop.h"
#include "platform/qt/clipboard.h"

class QEventLoop;

namespace wl::qt {

// Blocks in `loop`, handling events, until `over` holds or `seconds` have passed; returns
// over(). `over` is asked first, and again each time the loop is quit: whatever can make it
// hold quits the loop.
bool BlockUntil(QEventLoop& loop, double seconds, const std::function<bool()>& over);

class EventLoop final : public wl::EventLoop {
 public:
  explicit EventLoop(Clipboard& clipboard) : clipboard_(clipboard) {}

  int Run() override;
  double Now() override;
  void ProcessPendingEvents() override;
  void WaitFor(double seconds) override;
  bool WaitForClipboardChange(uint64_t since, double seconds) override;
  bool WaitForClipboardRead(uint64_t since, double seconds) override {
    return clipboard_.AwaitRead(since, seconds);
  }

 private:
  Clipboard& clipboard_;
};

}  // namespace wl::qt
