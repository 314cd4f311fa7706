// Our own key events go through the XTest device, and so do those of test drivers such as
// xdotool; the hardware keyboard is another device. To know what the user holds, every raw
// key event is counted as the user's except the ones we just sent: each key we send is
// awaited as the next raw event of the XTest device with that key and direction.
#include "platform/qt/x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <deque>
#include <set>

#include "platform/failure.h"

namespace wl::qt::x11 {
namespace {

using Clock = std::chrono::steady_clock;
// A key we sent that the server dropped (a release of a key that the XTest device does not
// hold, while the user holds it on the keyboard) is awaited no longer after this.
constexpr auto kAwaitLimit = std::chrono::seconds(1);

struct Awaited {
  int keycode;
  bool up;
  Clock::time_point sent;
};

}  // namespace

struct KeyboardConnection::State {
  Display* display = nullptr;
  int xiOpcode = 0;
  std::set<int> xtestDevices;
  std::array<bool, 256> physical{};  // the user's keys
  std::array<bool, 256> oursHeld{};  // keys we pressed through XTest and hold
  std::deque<Awaited> awaited;

  void FindXTestDevices();
  void SelectRawKeys();
  void OnRawKey(const XIRawEvent& raw);
  void Drain();
  void SendKeycode(int keycode, bool up);
  std::vector<int> Keycodes(const std::vector<KeySym>& keysyms);
};

void KeyboardConnection::State::FindXTestDevices() {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    if (devices[i].use == XISlaveKeyboard && std::strstr(devices[i].name, "XTEST")) {
      xtestDevices.insert(devices[i].deviceid);
    }
  }
  XIFreeDeviceInfo(devices);
}

void KeyboardConnection::State::SelectRawKeys() {
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
  XSync(display, False);
}

void KeyboardConnection::State::OnRawKey(const XIRawEvent& raw) {
  const int keycode = raw.detail & 0xFF;
  const bool press = raw.evtype == XI_RawKeyPress;
  const bool repeat = (raw.flags & XIKeyRepeat) != 0;
  const bool xtest = xtestDevices.count(raw.sourceid) > 0;

  while (!awaited.empty() && Clock::now() - awaited.front().sent > kAwaitLimit) {
    awaited.pop_front();
  }
  bool ours = false;
  if (xtest) {
    for (auto it = awaited.begin(); it != awaited.end(); ++it) {
      if (it->keycode == keycode && it->up == !press) {
        awaited.erase(it);
        ours = true;
        break;
      }
    }
  }
  if (repeat) return;
  if (xtest) oursHeld[keycode] = press && ours;
  if (ours) return;
  physical[keycode] = press;
  // The user let go of a key that we hold down on the XTest device: let go of it too, so
  // that no key stays down behind the user's back.
  if (!press && !xtest && oursHeld[keycode]) SendKeycode(keycode, true);
}

void KeyboardConnection::State::Drain() {
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    XGenericEventCookie& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != xiOpcode) continue;
    if (!XGetEventData(display, &cookie)) continue;
    if (cookie.evtype == XI_RawKeyPress || cookie.evtype == XI_RawKeyRelease) {
      OnRawKey(*static_cast<XIRawEvent*>(cookie.data));
    }
    XFreeEventData(display, &cookie);
  }
}

void KeyboardConnection::State::SendKeycode(int keycode, bool up) {
  awaited.push_back({keycode, up, Clock::now()});
  XTestFakeKeyEvent(display, static_cast<unsigned>(keycode), up ? False : True, CurrentTime);
  XFlush(display);  // its raw event is matched whenever it arrives
}

std::vector<int> KeyboardConnection::State::Keycodes(const std::vector<KeySym>& keysyms) {
  std::vector<int> out;
  for (KeySym sym : keysyms) {
    const KeyCode code = XKeysymToKeycode(display, sym);
    if (code != 0) out.push_back(code);
  }
  return out;
}

KeyboardConnection::KeyboardConnection() : state_(std::make_unique<State>()) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    throw Failure(FailureKind::DisplayUnavailable, u"Can't open the X display for the keyboard");
  }
  int event = 0, error = 0;
  // 2.1 and later see raw events during other clients' grabs; the server answers with the
  // version it has, which may be older than the one asked for.
  int major = 2, minor = 2;
  if (!XQueryExtension(display, "XInputExtension", &state_->xiOpcode, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success || major < 2 ||
      (major == 2 && minor < 2)) {
    XCloseDisplay(display);
    throw Failure(FailureKind::DisplayUnavailable,
                  u"The X server lacks the input extension (XInput 2.2) that the keys need");
  }
  state_->display = display;
  state_->FindXTestDevices();
  state_->SelectRawKeys();
  // Whatever is down before we send anything is the user's.
  char keys[32];
  XQueryKeymap(display, keys);
  for (int code = 0; code < 256; ++code) state_->physical[code] = keys[code / 8] & (1 << (code % 8));
}

KeyboardConnection::~KeyboardConnection() {
  XCloseDisplay(state_->display);
}

int KeyboardConnection::FileDescriptor() const {
  return ConnectionNumber(state_->display);
}

void KeyboardConnection::ProcessEvents() {
  state_->Drain();
}

void KeyboardConnection::SendKey(const std::vector<KeySym>& keysyms, bool up) {
  const std::vector<int> codes = state_->Keycodes(keysyms);
  if (codes.empty()) return;
  state_->Drain();
  state_->SendKeycode(codes.front(), up);
  state_->Drain();
}

bool KeyboardConnection::AnyDown(const std::vector<KeySym>& keysyms) {
  const std::vector<int> codes = state_->Keycodes(keysyms);
  char keys[32];
  XQueryKeymap(state_->display, keys);
  state_->Drain();
  for (int code : codes) {
    if (keys[code / 8] & (1 << (code % 8))) return true;
  }
  return false;
}

bool KeyboardConnection::PhysicallyDown(const std::vector<KeySym>& keysyms) {
  const std::vector<int> codes = state_->Keycodes(keysyms);
  XSync(state_->display, False);
  state_->Drain();
  for (int code : codes) {
    if (state_->physical[code]) return true;
  }
  return false;
}

void SyncDisplay(void* display) {
  if (display) XSync(static_cast<Display*>(display), False);
}

}  // namespace wl::qt::x11
