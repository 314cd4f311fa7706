// The UI thread's event loop on Wayland: the toolkit's loop, which also handles our Wayland
// connection's events, with the clipboard waits on the data-control clipboard, which counts
// the fetches of our text.
#pragma once

#include "platform/qt/event_loop.h"
#include "platform/wayland/clipboard.h"

namespace wl::wayland {

class EventLoop final : public qt::ToolkitEventLoop {
 public:
  explicit EventLoop(Clipboard& clipboard) : ToolkitEventLoop(clipboard), clipboard_(clipboard) {}

  bool WaitForClipboardRead(uint64_t since, double seconds) override {
    return clipboard_.AwaitRead(since, seconds);
  }

 private:
  ChangeWatch WatchChanges(std::function<void()> changed) override;

  Clipboard& clipboard_;
};

}  // namespace wl::wayland
