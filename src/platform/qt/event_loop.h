// The UI thread's event loop on Qt: the application's own loop, and waits that block in an
// event loop of their own until a timer or the clipboard's change ends them. The X11 and the
// Wayland desktop share it; they differ only in the clipboard whose changes end a wait.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/clipboard.h"
#include "platform/event_loop.h"
#include "platform/qt/clipboard.h"

class QEventLoop;

namespace wl::qt {

// Blocks in `loop`, handling events, until `over` holds or `seconds` have passed; returns
// over(). `over` is asked first, and again each time the loop is quit: whatever can make it
// hold quits the loop.
bool BlockUntil(QEventLoop& loop, double seconds, const std::function<bool()>& over);

// The toolkit's loop over a clipboard that tells of its changes in its own way.
class ToolkitEventLoop : public wl::EventLoop {
 public:
  int Run() override;
  double Now() override;
  void ProcessPendingEvents() override;
  void WaitFor(double seconds) override;
  bool WaitForClipboardChange(uint64_t since, double seconds) final;

 protected:
  explicit ToolkitEventLoop(wl::Clipboard& clipboard) : clipboard_(clipboard) {}

  // A watch on the clipboard's changes, for as long as one wait lasts: ends when it goes.
  class ChangeWatch {
   public:
    explicit ChangeWatch(std::function<void()> end) : end_(std::move(end)) {}
    ~ChangeWatch() { end_(); }
    ChangeWatch(const ChangeWatch&) = delete;
    ChangeWatch& operator=(const ChangeWatch&) = delete;

   private:
    std::function<void()> end_;
  };
  // Has `changed` called each time the clipboard has counted a change, while the watch lives.
  virtual ChangeWatch WatchChanges(std::function<void()> changed) = 0;

 private:
  wl::Clipboard& clipboard_;
};

// On X11 the toolkit's clipboard signals each change, and reads of our text are counted.
class EventLoop final : public ToolkitEventLoop {
 public:
  explicit EventLoop(Clipboard& clipboard) : ToolkitEventLoop(clipboard), clipboard_(clipboard) {}

  bool WaitForClipboardRead(uint64_t since, double seconds) override {
    return clipboard_.AwaitRead(since, seconds);
  }

 private:
  ChangeWatch WatchChanges(std::function<void()> changed) override;

  Clipboard& clipboard_;
};

}  // namespace wl::qt
