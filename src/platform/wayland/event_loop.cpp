#include "platform/wayland/event_loop.h"

#include <utility>

namespace wl::wayland {

// The clipboard calls one listener; a wait inside another one takes it over for its time and
// then gives it back, with a call: a change within the inner wait may end the outer one.
qt::ToolkitEventLoop::ChangeWatch EventLoop::WatchChanges(std::function<void()> changed) {
  std::function<void()> outer = clipboard_.OnChange(std::move(changed));
  return ChangeWatch([this, outer = std::move(outer)] {
    clipboard_.OnChange(outer);
    if (outer) outer();
  });
}

}  // namespace wl::wayland
