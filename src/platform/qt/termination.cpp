// The signal handler only writes the signal's number into a pipe; the UI thread reads it as
// an ordinary event, so the unload runs where every other handler runs.
#include "platform/qt/termination.h"

#include <fcntl.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace wl::qt {
namespace {

int pipeEnds[2] = {-1, -1};

extern "C" void OnSignal(int signal) {
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t n = write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

void WatchTermination(std::function<void()> onTerminate) {
  if (pipeEnds[0] < 0) {
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return;  // then signals end us as usual
  }
  auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onTerminate] {
    char bytes[16];
    while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    onTerminate();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

}  // namespace wl::qt
