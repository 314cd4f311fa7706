#include "platform/qt/keyboard.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <QSocketNotifier>
#include <vector>

#include "platform/qt/backend.h"

namespace wl::qt {
namespace {

// The mask key, sent between an Alt event of ours and one of the user's so that no program
// takes the two for an Alt tap (Qt and KDE programs, like Windows ones, put the keyboard on
// their menu bar then). A launch key that desktops leave for the user to assign (the standard
// map puts XF86Launch9 on F18, which few keyboards have): no desktop, window manager or program
// acts on it by default, with Alt or without. Not Ctrl (some desktops locate the pointer on a
// lone Ctrl tap), nor another modifier (programs let those pass between Alt's events). The
// first of these that the keyboard map has is sent.
const std::vector<x11::KeySym> kMaskKeys = {XF86XK_Launch9, XF86XK_Launch8, XF86XK_Launch7,
                                            XF86XK_Launch6, XF86XK_Launch5};

// The keys that stand for each key of the program; the first one on the keyboard map is the
// one synthesized.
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
    case Key::Insert:
      return {XK_Insert};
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

void Keyboard::Send(const std::vector<x11::KeySym>& keys, bool up) {
  x11::KeyboardConnection& connection = Connection();
  x11::SyncDisplay(ToolkitDisplay());
  connection.SendKey(keys, up);
}

void Keyboard::Mask() {
  Send(kMaskKeys, false);
  Send(kMaskKeys, true);
}

void Keyboard::Press(Key key) {
  Send(KeysOf(key), false);
  if (key == Key::Alt) Mask();
}

void Keyboard::Release(Key key) {
  if (key == Key::Alt) Mask();
  Send(KeysOf(key), true);
}

bool Keyboard::IsDown(Key key) {
  return Connection().AnyDown(KeysOf(key));
}

bool Keyboard::IsPhysicallyDown(Key key) {
  return Connection().PhysicallyDown(KeysOf(key));
}

bool Keyboard::CanType(std::u16string_view text) {
  return Connection().CanType(text);
}

// The level keys are Shift and AltGr, never Alt: no mask key is needed around them, and a key
// of the text always comes between their press and release.
void Keyboard::TypeText(std::u16string_view text) {
  x11::KeyboardConnection& connection = Connection();
  x11::SyncDisplay(ToolkitDisplay());
  connection.Type(text);
}

}  // namespace wl::qt
