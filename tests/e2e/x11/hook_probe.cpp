// Loads libdsmouse.so from its own folder through the program's own loader and prints each
// notification with whether Alt was down at its event, whether it arrived on the UI thread and
// how deeply nested. A right-button
// press waits in an event loop for a while inside its notification, as the program's capture
// does.
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/failure.h"
#include "platform/qt/hook_library.h"
#include "platform/text.h"

namespace {

const char* NameOf(wl::MouseEvent event) {
  switch (event) {
    case wl::MouseEvent::RightButtonDown:
      return "right-down";
    case wl::MouseEvent::RightButtonUp:
      return "right-up";
    case wl::MouseEvent::Other:
      return "other";
  }
  return "?";
}

const char* NameOf(wl::AltAtEvent alt) {
  switch (alt) {
    case wl::AltAtEvent::Unknown:
      return "unknown";
    case wl::AltAtEvent::Up:
      return "up";
    case wl::AltAtEvent::Down:
      return "down";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const bool busy = argc > 1 && std::strcmp(argv[1], "--busy") == 0;
  wl::qt::HookLibrary library;
  int depth = 0;
  try {
    library.Install([&](wl::MouseNotice notice) {
      ++depth;
      const bool uiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
      std::printf("%s alt=%s depth=%d ui=%d\n", NameOf(notice.event), NameOf(notice.alt), depth,
                  uiThread ? 1 : 0);
      std::fflush(stdout);
      if (notice.event == wl::MouseEvent::RightButtonDown && busy) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
      } else if (notice.event == wl::MouseEvent::RightButtonDown) {
        library.SetDiscard(wl::Discard::DuringGesture);
        QEventLoop pump;
        QTimer::singleShot(300, &pump, &QEventLoop::quit);
        pump.exec();
      }
      --depth;
    });
  } catch (const wl::Failure& failure) {
    std::fprintf(stderr, "%s\n", wl::Utf8(failure.Description()).c_str());
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
  return QCoreApplication::exec();
}
