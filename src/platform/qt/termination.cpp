// The signal handler only writes the signal's number into a pipe; the UI thread reads it as
// an ordinary event, so the close request runs where every other handler runs.
#include "platform/qt/termination.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace wl::qt {
namespace {

// A signal handler gets no context: it finds the pipe here. Made once for the process; the
// handler stays installed to its end.
int pipeEnds[2] = {-1, -1};

extern "C" void OnSignal(int signal) {
  const int saved = errno;
  const char byte = static_cast<char>(signal);
  [[maybe_unused]] const ssize_t n = write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

Termination::Termination(std::function<void()> onTerminate)
    : onTerminate_(std::move(onTerminate)) {
  if (pipeEnds[0] < 0 && pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
    return;  // then signals end the program as usual
  }
  notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] {
    char bytes[16];
    while (read(pipeEnds[0], bytes, sizeof bytes) > 0) {
    }
    onTerminate_();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// From here on a signal ends the program as usual.
Termination::~Termination() {
  if (!notifier_) return;
  std::signal(SIGTERM, SIG_DFL);
  std::signal(SIGINT, SIG_DFL);
}

}  // namespace wl::qt
