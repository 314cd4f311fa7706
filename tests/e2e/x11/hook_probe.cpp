// Loads libdsmouse.so from its own folder through the program's own loader and prints each
// notification with whether it arrived on the UI thread and how deeply nested. A right-button
// press waits in an event loop for a while inside its notification, as the program's capture
// does.
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <cstdio>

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

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  wl::qt::HookLibrary library;
  int depth = 0;
  try {
    library.Install([&](wl::MouseNotice notice) {
      const wl::MouseEvent event = notice.event;
      ++depth;
      const bool uiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
      std::printf("%s depth=%d ui=%d\n", NameOf(event), depth, uiThread ? 1 : 0);
      std::fflush(stdout);
      if (event == wl::MouseEvent::RightButtonDown) {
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
