// The UI thread's event loop on Wayland: the toolkit's loop, which also handles our Wayland
// connection's events, with the clipboard waits on the data-control clipboard.
#pragma once

#include "platform/qt/event_loop.h"
#include "platform/wayland/clipboard.h"

namespace wl::wayland {

class EventLoop final : public qt::ToolkitEventLoop {
 public:
  explicit EventLoop(Clipboard& clipboard) : ToolkitEventLoop(clipboard), clipboard_(clipboard) {}

 private:
  ChangeWatch WatchChanges(std::function<void()> changed) override;

  Clipboard& clipboard_;
};

}  // namespace wl::wayland
