// Our own key events go through the XTest device, and so do those of test drivers such as
// xdotool; the hardware keyboard is another device. To know what the user holds, every raw
// key event is counted as the user's except the ones we just sent: each key we send is
// awaited as the next raw event of the XTest device with that key and direction.
//
// Text is typed by the keys of the layout the keyboard is in: the server's keymap, read through
// xkbcommon and read again when the server announces a new one, with the current group and
// locked modifiers taken at each text.
#include "platform/qt/x11_keyboard.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/XTest.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <array>
#include <chrono>
#include <cstring>
#include <deque>
#include <optional>
#include <set>

#include "platform/failure.h"
#include "platform/qt/typing_layout.h"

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

template <class T, void (*Unref)(T*)>
struct Unreffing {
  void operator()(T* p) const { Unref(p); }
};
using Context = std::unique_ptr<xkb_context, Unreffing<xkb_context, xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, Unreffing<xkb_keymap, xkb_keymap_unref>>;
using XkbState = std::unique_ptr<xkb_state, Unreffing<xkb_state, xkb_state_unref>>;

// The modifiers a typed key may meet: NumLock's and CapsLock's locks are part of the layout's
// reading; any other modifier held changes what the keys make.
constexpr unsigned kLockModifiers = LockMask | Mod2Mask;

}  // namespace

struct KeyboardConnection::State {
  Display* display = nullptr;
  int xiOpcode = 0;
  std::set<int> xtestDevices;
  std::array<bool, 256> physical{};  // the user's keys
  std::array<bool, 256> oursHeld{};  // keys we pressed through XTest and hold
  std::array<bool, 256> heldElsewhere{};  // pressed on another device than XTest, not yet let go
  std::deque<Awaited> awaited;
  int xkbEvent = -1;  // the XKB extension's event type, -1 without it
  xcb_connection_t* xcb = nullptr;
  int32_t keyboardDevice = -1;  // the core keyboard, as xkbcommon names it
  Context context;
  Keymap keymap;  // the server's, until it announces a new one
  struct Layout {
    uint32_t group, locked;
    TypingLayout typing;
  };
  std::optional<Layout> layout;  // of the keymap, in the last group and locks asked for

  void FindXTestDevices();
  void SetUpXkb();
  const TypingLayout* CurrentLayout(unsigned& heldModifiers);
  bool AltHeldElsewhere();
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
  if (!press || !xtest) heldElsewhere[keycode] = press;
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
    if ((xkbEvent >= 0 && event.type == xkbEvent) || event.type == MappingNotify) {
      if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
      keymap.reset();  // a new keyboard or map: read again at the next text
      layout.reset();
      continue;
    }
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

// The server announces a new keymap through XKB; xkbcommon reads it over the same connection.
void KeyboardConnection::State::SetUpXkb() {
  int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
  if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor)) return;
  xkbEvent = event;
  const unsigned changes = XkbNewKeyboardNotifyMask | XkbMapNotifyMask;
  XkbSelectEvents(display, XkbUseCoreKbd, changes, changes);
  xcb = XGetXCBConnection(display);
  if (!xkb_x11_setup_xkb_extension(xcb, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                   XKB_X11_MIN_MINOR_XKB_VERSION,
                                   XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr,
                                   nullptr, nullptr)) {
    return;
  }
  keyboardDevice = xkb_x11_get_core_keyboard_device_id(xcb);
  context.reset(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
}

// The layout in the keyboard's group and locks now, and the modifiers held (without the
// locks); null when the server's keymap cannot be read.
const TypingLayout* KeyboardConnection::State::CurrentLayout(unsigned& heldModifiers) {
  if (!context || keyboardDevice < 0) return nullptr;
  if (!keymap) {
    keymap.reset(xkb_x11_keymap_new_from_device(context.get(), xcb, keyboardDevice,
                                                XKB_KEYMAP_COMPILE_NO_FLAGS));
    layout.reset();
    if (!keymap) return nullptr;
  }
  const XkbState now(xkb_x11_state_new_from_device(keymap.get(), xcb, keyboardDevice));
  if (!now) return nullptr;
  const uint32_t group = xkb_state_serialize_layout(now.get(), XKB_STATE_LAYOUT_EFFECTIVE);
  const uint32_t locked = xkb_state_serialize_mods(now.get(), XKB_STATE_MODS_LOCKED);
  heldModifiers = xkb_state_serialize_mods(
                      now.get(), xkb_state_component(XKB_STATE_MODS_DEPRESSED | XKB_STATE_MODS_LATCHED)) &
                  0xFF & ~kLockModifiers;
  if (!layout || layout->group != group || layout->locked != locked) {
    layout.emplace(Layout{group, locked, TypingLayout(keymap.get(), group, locked)});
  }
  return &layout->typing;
}

// An Alt key held on the keyboard itself: our release through XTest cannot let go of it.
bool KeyboardConnection::State::AltHeldElsewhere() {
  for (const int code : Keycodes({XK_Alt_L, XK_Alt_R, XK_Meta_L, XK_Meta_R})) {
    if (heldElsewhere[code]) return true;
  }
  return false;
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
  state_->SetUpXkb();
  state_->SelectRawKeys();
  // Whatever is down before we send anything is the user's.
  char keys[32];
  XQueryKeymap(display, keys);
  for (int code = 0; code < 256; ++code) {
    state_->physical[code] = keys[code / 8] & (1 << (code % 8));
    state_->heldElsewhere[code] = state_->physical[code];
  }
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

// Alt may be down: the caller lets go of it before typing.
bool KeyboardConnection::CanType(std::u16string_view text) {
  XSync(state_->display, False);
  state_->Drain();
  unsigned held = 0;
  const TypingLayout* layout = state_->CurrentLayout(held);
  if (!layout || (held & ~Mod1Mask) != 0 || state_->AltHeldElsewhere()) return false;
  return layout->Strokes(text).has_value();
}

// The keys go out in one stream, each awaited as ours; the level keys are let go after each
// character, so that nothing stays down between them.
void KeyboardConnection::Type(std::u16string_view text) {
  state_->Drain();
  unsigned held = 0;
  const TypingLayout* layout = state_->CurrentLayout(held);
  const auto strokes = layout ? layout->Strokes(text) : std::nullopt;
  if (!strokes) return;
  for (const Keystroke& stroke : *strokes) {
    for (const uint32_t key : stroke.levelKeys) state_->SendKeycode(static_cast<int>(key), false);
    state_->SendKeycode(static_cast<int>(stroke.key), false);
    state_->SendKeycode(static_cast<int>(stroke.key), true);
    for (auto key = stroke.levelKeys.rbegin(); key != stroke.levelKeys.rend(); ++key) {
      state_->SendKeycode(static_cast<int>(*key), true);
    }
  }
  state_->Drain();
}

void SyncDisplay(void* display) {
  if (display) XSync(static_cast<Display*>(display), False);
}

}  // namespace wl::qt::x11
