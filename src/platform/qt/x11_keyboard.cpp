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

struct Keyboard {
  Display* display = nullptr;
  int xiOpcode = 0;
  std::set<int> xtestDevices;
  std::array<bool, 256> physical{};      // the user's keys
  std::array<bool, 256> oursHeld{};      // keys we pressed through XTest and hold
  std::array<bool, 256> pressedSince{};  // pressed since the previous reading, by anyone
  std::deque<Awaited> awaited;
};

Keyboard& K() {
  static Keyboard keyboard;
  return keyboard;
}

void FindXTestDevices() {
  int count = 0;
  XIDeviceInfo* devices = XIQueryDevice(K().display, XIAllDevices, &count);
  for (int i = 0; i < count; ++i) {
    if (devices[i].use == XISlaveKeyboard && std::strstr(devices[i].name, "XTEST")) {
      K().xtestDevices.insert(devices[i].deviceid);
    }
  }
  XIFreeDeviceInfo(devices);
}

void SelectRawKeys() {
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  XISelectEvents(K().display, DefaultRootWindow(K().display), &mask, 1);
  XSync(K().display, False);
}

Display* Connection() {
  if (K().display) return K().display;
  Display* display = XOpenDisplay(nullptr);
  if (!display) throw Failure(u"Can't open the X display for the keyboard");
  int event = 0, error = 0;
  int major = 2, minor = 2;  // 2.1 and later see raw events during other clients' grabs
  if (!XQueryExtension(display, "XInputExtension", &K().xiOpcode, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success) {
    XCloseDisplay(display);
    throw Failure(u"The X server lacks the input extension (XInput 2.2) that the keys need");
  }
  K().display = display;
  FindXTestDevices();
  SelectRawKeys();
  // Whatever is down before we send anything is the user's.
  char keys[32];
  XQueryKeymap(display, keys);
  for (int code = 0; code < 256; ++code) K().physical[code] = keys[code / 8] & (1 << (code % 8));
  return display;
}

void SendKeycode(int keycode, bool up);

void OnRawKey(const XIRawEvent& raw) {
  Keyboard& k = K();
  const int keycode = raw.detail & 0xFF;
  const bool press = raw.evtype == XI_RawKeyPress;
  const bool repeat = (raw.flags & XIKeyRepeat) != 0;
  const bool xtest = k.xtestDevices.count(raw.sourceid) > 0;

  while (!k.awaited.empty() && Clock::now() - k.awaited.front().sent > kAwaitLimit) {
    k.awaited.pop_front();
  }
  bool ours = false;
  if (xtest) {
    for (auto it = k.awaited.begin(); it != k.awaited.end(); ++it) {
      if (it->keycode == keycode && it->up == !press) {
        k.awaited.erase(it);
        ours = true;
        break;
      }
    }
  }
  if (repeat) return;
  if (press) k.pressedSince[keycode] = true;
  if (xtest) k.oursHeld[keycode] = press && ours;
  if (ours) return;
  k.physical[keycode] = press;
  // The user let go of a key that we hold down on the XTest device: let go of it too, so
  // that no key stays down behind the user's back.
  if (!press && !xtest && k.oursHeld[keycode]) SendKeycode(keycode, true);
}

void Drain() {
  Display* display = K().display;
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    XGenericEventCookie& cookie = event.xcookie;
    if (cookie.type != GenericEvent || cookie.extension != K().xiOpcode) continue;
    if (!XGetEventData(display, &cookie)) continue;
    if (cookie.evtype == XI_RawKeyPress || cookie.evtype == XI_RawKeyRelease) {
      OnRawKey(*static_cast<XIRawEvent*>(cookie.data));
    }
    XFreeEventData(display, &cookie);
  }
}

void SendKeycode(int keycode, bool up) {
  Display* display = K().display;
  K().awaited.push_back({keycode, up, Clock::now()});
  XTestFakeKeyEvent(display, static_cast<unsigned>(keycode), up ? False : True, CurrentTime);
  XFlush(display);  // its raw event is matched whenever it arrives
}

std::vector<int> Keycodes(const std::vector<KeySym>& keysyms) {
  std::vector<int> out;
  for (KeySym sym : keysyms) {
    const KeyCode code = XKeysymToKeycode(Connection(), sym);
    if (code != 0) out.push_back(code);
  }
  return out;
}

}  // namespace

int KeyboardConnection() {
  return ConnectionNumber(Connection());
}

void ProcessKeyboardEvents() {
  Connection();
  Drain();
}

void SyncDisplay(void* display) {
  if (display) XSync(static_cast<Display*>(display), False);
}

void SendKey(KeySym keysym, bool up) {
  const std::vector<int> codes = Keycodes({keysym});
  if (codes.empty()) return;
  Drain();
  SendKeycode(codes.front(), up);
  Drain();
}

KeyReading ReadKeys(const std::vector<KeySym>& keysyms) {
  const std::vector<int> codes = Keycodes(keysyms);
  char keys[32];
  XQueryKeymap(Connection(), keys);
  Drain();
  KeyReading reading{false, false};
  for (int code : codes) {
    if (keys[code / 8] & (1 << (code % 8))) reading.down = true;
    if (K().pressedSince[code]) reading.pressed = true;
    K().pressedSince[code] = false;
  }
  return reading;
}

unsigned long ClipboardOwner() {
  Display* display = Connection();
  const Window owner = XGetSelectionOwner(display, XInternAtom(display, "CLIPBOARD", False));
  Drain();
  return owner;
}

bool PhysicallyDown(const std::vector<KeySym>& keysyms) {
  const std::vector<int> codes = Keycodes(keysyms);
  XSync(Connection(), False);
  Drain();
  for (int code : codes) {
    if (K().physical[code]) return true;
  }
  return false;
}

}  // namespace wl::qt::x11
