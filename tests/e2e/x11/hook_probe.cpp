// Loads libdsmouse.so from its own folder, as the program does, and prints each notification
// with whether it arrived on the UI thread and how deeply nested. A right-button press pumps
// events for a while inside its notification, as the program's capture does.
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "platform/hooklib.h"

namespace {

int depth = 0;
wl::hooklib::Library library;

int32_t Notify(int32_t message, int32_t x, int32_t y, int32_t, int32_t) {
  ++depth;
  const bool uiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
  std::printf("%d depth=%d ui=%d at=%d,%d\n", message, depth, uiThread ? 1 : 0, x, y);
  std::fflush(stdout);
  if (message == 0x204) {
    library.SetDiscard(12);
    QEventLoop pump;
    QTimer::singleShot(300, &pump, &QEventLoop::quit);
    pump.exec();
  }
  --depth;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  library = wl::hooklib::Load("dsmouse");
  if (library.SetMouseHook(-1, &Notify) != 1) return 1;
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}
