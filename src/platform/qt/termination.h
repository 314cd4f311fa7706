// "End task" on Linux: SIGTERM and SIGINT become an unload request handled on the event loop.
#pragma once

#include <functional>

namespace wl::qt {

// From now on each SIGTERM or SIGINT calls onTerminate on the UI thread, as an event.
void WatchTermination(std::function<void()> onTerminate);

}  // namespace wl::qt
