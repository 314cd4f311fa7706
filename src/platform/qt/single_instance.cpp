#include "platform/qt/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QCoreApplication>
#include <QString>
#include <QTimer>

namespace wl::qt {
namespace {

// One line each way: the later start's request, then the running program's answer once it has
// carried it out.
constexpr char kShowHelp[] = "show-help\n";
constexpr char kNothing[] = "nothing\n";
constexpr char kGesture[] = "gesture\n";
constexpr char kDone[] = "done\n";
constexpr int kTimeoutMs = 2000;

}  // namespace

SingleInstance::SingleInstance(std::string address) : address_(std::move(address)) {}

SingleInstance::~SingleInstance() = default;

// The lock keeps two starts at the same moment from both finding no one and both listening.
SingleInstance::Role SingleInstance::Claim(bool showHelp) {
  const QString address = QString::fromStdString(address_);
  QLockFile lock(address + u".lock"_qs);
  lock.tryLock(kTimeoutMs);
  if (HandToRunning(showHelp)) return Role::Later;
  Listen();
  return Role::First;
}

// A socket that refuses the connection was left by a program that did not end cleanly.
bool SingleInstance::HandToRunning(bool showHelp) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(address_));
  if (!socket.waitForConnected(kTimeoutMs)) return false;
  socket.write(showHelp ? kShowHelp : kNothing);
  socket.waitForBytesWritten(kTimeoutMs);
  while (!socket.canReadLine() && socket.waitForReadyRead(kTimeoutMs)) {
  }
  return true;  // someone listens there, whether or not it answered in time
}

void SingleInstance::Listen() {
  const QString address = QString::fromStdString(address_);
  QLocalServer::removeServer(address);
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(address)) {
    server_.reset();
    return;
  }
  QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(),
                   [this] { Answer(); });
}

// Each request is read once it is complete; the connection goes when the answer is out.
void SingleInstance::Answer() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      if (!socket->canReadLine()) return;
      const QByteArray request = socket->readLine();
      if (request == kShowHelp && showHelp_) showHelp_();
      socket->write(kDone);
      socket->disconnectFromServer();
      // The gesture runs its menu: not inside this socket's notification.
      if (request == kGesture && gesture_) QTimer::singleShot(0, server_.get(), gesture_);
    });
  }
}

bool HandGestureToRunning(const std::string& address) {
  int argc = 1;
  char name[] = "wordlark";
  char* argv[] = {name, nullptr};
  const QCoreApplication application(argc, argv);
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(address));
  if (!socket.waitForConnected(kTimeoutMs)) return false;
  socket.write(kGesture);
  socket.waitForBytesWritten(kTimeoutMs);
  while (!socket.canReadLine() && socket.waitForReadyRead(kTimeoutMs)) {
  }
  return true;
}

}  // namespace wl::qt
