#include "platform/wayland/event_loop.h"

#include <QApplication>
#include <QEventLoop>
#include <chrono>

#include "platform/qt/event_loop.h"

namespace wl::wayland {

int EventLoop::Run() {
  return QApplication::exec();
}

double EventLoop::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void EventLoop::ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EventLoop::WaitFor(double seconds) {
  QEventLoop loop;
  qt::BlockUntil(loop, seconds, [] { return false; });
}

// The clipboard counts each change before it calls its listener.
bool EventLoop::WaitForClipboardChange(uint64_t since, double seconds) {
  const auto changed = [&] { return clipboard_.ChangeCount() != since; };
  QEventLoop loop;
  auto outer = clipboard_.OnChange([&] {
    if (changed()) loop.quit();
  });
  const bool result = qt::BlockUntil(loop, seconds, changed);
  clipboard_.OnChange(outer);
  if (outer) outer();  // a change within this wait may end the wait around it
  return result;
}

}  // namespace wl::wayland
