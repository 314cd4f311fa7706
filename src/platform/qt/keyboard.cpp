#include "platform/qt/keyboard.h"

#include <X11/keysym.h>

#include <QSocketNotifier>
#include <vector>

#include "platform/qt/backend.h"

namespace wl::qt {
namespace {

// The keys that stand for each key of the program; the first one is the one synthesized.
std::vector<x11::KeySym> KeysOf(Key key) {
  switch (key) {
    case Key::Alt:
      return {XK_Alt_L, XK_Alt_R};
    case Key::Control:
      return {XK_Control_L, XK_Control_R};
    case Key::C:
      return {XK_c};
    case Key::V:
      return {XK_v};
  }
  return {};
}

}  // namespace

Keyboard::Keyboard() = default;
Keyboard::~Keyboard() = default;

void Keyboard::Watch() {
  if (connection_) return;
  connection_ = std::make_unique<x11::KeyboardConnection>();
  notifier_ = std::make_unique<QSocketNotifier>(connection_->FileDescriptor(),
                                                QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { connection_->ProcessEvents(); });
}

x11::KeyboardConnection& Keyboard::Connection() {
  Watch();
  return *connection_;
}

void Keyboard::Send(Key key, bool up) {
  x11::KeyboardConnection& connection = Connection();
  x11::SyncDisplay(ToolkitDisplay());
  connection.SendKey(KeysOf(key).front(), up);
}

void Keyboard::Press(Key key) {
  Send(key, false);
}

void Keyboard::Release(Key key) {
  Send(key, true);
}

bool Keyboard::IsDown(Key key) {
  return Connection().AnyDown(KeysOf(key));
}

bool Keyboard::IsPhysicallyDown(Key key) {
  return Connection().PhysicallyDown(KeysOf(key));
}

}  // namespace wl::qt
