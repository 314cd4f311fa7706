// "End task" on Linux: SIGTERM and SIGINT become a close request handled on the event loop.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace wl::qt {

class Termination {
 public:
  // From now on each SIGTERM or SIGINT calls onTerminate on the UI thread, as an event.
  explicit Termination(std::function<void()> onTerminate);
  ~Termination();

 private:
  std::function<void()> onTerminate_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace wl::qt
