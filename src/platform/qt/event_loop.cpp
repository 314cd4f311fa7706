#include "platform/qt/event_loop.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <utility>

namespace wl::qt {
namespace {

// A timer that ends a wait: to the millisecond, rounded up, so that rounding never ends a
// wait before its time.
class Deadline {
 public:
  Deadline(QEventLoop& loop, double seconds) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, &loop, [this, &loop] {
      passed_ = true;
      loop.quit();
    });
    const double ms = std::ceil(std::max(seconds, 0.0) * 1000.0);
    timer_.start(std::chrono::milliseconds(static_cast<int64_t>(ms)));
  }
  bool Passed() const { return passed_; }

 private:
  QTimer timer_;
  bool passed_ = false;
};

// Blocks in the loop until whatever quits it. Once the program is ending (Window::Close),
// Qt has quit every running loop and starts no new one, so exec() returns at once; the wait
// then blocks on the event dispatcher itself, one wake-up per batch of events, until it is
// over, handling events all the while (our clipboard is still served to a paste under way).
void Block(QEventLoop& loop, const std::function<bool()>& over) {
  loop.exec();
  while (!over()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace

bool BlockUntil(QEventLoop& loop, double seconds, const std::function<bool()>& over) {
  if (over()) return true;
  Deadline deadline(loop, seconds);
  Block(loop, [&] { return deadline.Passed() || over(); });
  return over();
}

int ToolkitEventLoop::Run() {
  return QApplication::exec();
}

double ToolkitEventLoop::Now() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ToolkitEventLoop::ProcessPendingEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void ToolkitEventLoop::WaitFor(double seconds) {
  QEventLoop loop;
  BlockUntil(loop, seconds, [] { return false; });
}

// The clipboard counts each change before it tells the watch.
bool ToolkitEventLoop::WaitForClipboardChange(uint64_t since, double seconds) {
  const auto changed = [&] { return clipboard_.ChangeCount() != since; };
  QEventLoop loop;
  const ChangeWatch watch = WatchChanges([&] {
    if (changed()) loop.quit();
  });
  return BlockUntil(loop, seconds, changed);
}

// The clipboard counts each change before the toolkit's signal reaches the watch.
ToolkitEventLoop::ChangeWatch EventLoop::WatchChanges(std::function<void()> changed) {
  const QMetaObject::Connection connection =
      QObject::connect(&clipboard_.Toolkit(), &QClipboard::changed, std::move(changed));
  return ChangeWatch([connection] { QObject::disconnect(connection); });
}

}  // namespace wl::qt
