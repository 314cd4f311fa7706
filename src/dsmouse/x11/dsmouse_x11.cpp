// The mouse-hook library on X11.
//
// Seeing: XInput2 raw button events on the root window report every button of every program
// without taking anything away from them.
//
// Taking: a passive grab of Alt with the right button, with every combination of the other
// modifiers (CapsLock and NumLock among them), on the root window makes the server hand that
// press, and its release, to us instead of to the program under the pointer; plain
// right-clicks are never grabbed. A window manager that already owns Alt with the right button
// refuses the grab (BadAccess); the library then only observes and says so once.
//
// Keys: each notification tells whether Alt was down at its event, read as the server decides the
// grab (Mod1). A press or release through the grab carries the server's modifier state; a raw
// event carries none, so the raw key events of the same XInput stream keep the Alt keys' state:
// the events come in the order they happened, and that order gives the state at each button.
//
// Delivering: the notifications are dispatched from a source attached to the glib main context
// of the thread that installs the hook (the global default one on the main thread). Qt's and
// GTK's event loops iterate it on that thread, in the main loop and in every nested pump
// (menus, message boxes, explicit pumps), so the routine always runs on the program's UI
// thread, from its event processing, and may itself pump and be called again, nested.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <glib.h>

#include <array>
#include <cstdio>
#include <deque>
#include <utility>

#include "dsmouse/dsmouse.h"

#define DSMOUSE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr int32_t WM_MOUSEMOVE = 0x200;
constexpr int32_t WM_LBUTTONDOWN = 0x201, WM_LBUTTONUP = 0x202;
constexpr int32_t WM_RBUTTONDOWN = 0x204, WM_RBUTTONUP = 0x205;
constexpr int32_t WM_MBUTTONDOWN = 0x207, WM_MBUTTONUP = 0x208;
constexpr unsigned kGestureButton = Button3;
constexpr unsigned kGestureModifier = Mod1Mask;  // Alt

struct Hook {
  Display* display = nullptr;
  int xiOpcode = 0;
  GSource* source = nullptr;
  DsMouseProc proc = nullptr;
  DsMouseProc moveProc = nullptr;
  int32_t discard = 0;
  bool grabbed = false;
  bool toldObserving = false;
  int dispatching = 0;  // dispatches under way, nested ones included
  bool closeWhenIdle = false;
  // The same press can reach us twice, raw and through the grab: the server gives both the
  // same timestamp.
  std::deque<std::pair<int32_t, Time>> recent;
  std::array<unsigned char, 32> buttonMap{};
  std::array<bool, 256> keyDown{};      // by keycode, from the raw key events
  std::array<bool, 256> altKeycode{};   // the keycodes that set Mod1
};

Hook hook;

struct HookSource {
  GSource base;
  GPollFD poll;
};

// --- Grabbing -------------------------------------------------------------------------------

bool grabRefused = false;

int NoteRefusal(Display*, XErrorEvent* error) {
  if (error->error_code == BadAccess) grabRefused = true;
  return 0;
}

// Alt with any other modifiers: Shift, Control, Super, CapsLock, NumLock and the rest do not
// change that it is the gesture.
template <class Fn>
void ForEachStateWithAlt(Fn&& fn) {
  constexpr unsigned kOthers[] = {ShiftMask, LockMask, ControlMask, Mod2Mask,
                                  Mod3Mask,  Mod4Mask, Mod5Mask};
  constexpr unsigned kCount = sizeof kOthers / sizeof kOthers[0];
  for (unsigned combination = 0; combination < (1u << kCount); ++combination) {
    unsigned mods = kGestureModifier;
    for (unsigned bit = 0; bit < kCount; ++bit) {
      if (combination & (1u << bit)) mods |= kOthers[bit];
    }
    fn(mods);
  }
}

void Ungrab() {
  if (!hook.grabbed) return;
  Window root = DefaultRootWindow(hook.display);
  ForEachStateWithAlt(
      [&](unsigned mods) { XUngrabButton(hook.display, kGestureButton, mods, root); });
  hook.grabbed = false;
}

void Grab() {
  Display* display = hook.display;
  Window root = DefaultRootWindow(display);
  grabRefused = false;
  XSync(display, False);
  auto previous = XSetErrorHandler(NoteRefusal);
  ForEachStateWithAlt([&](unsigned mods) {
    XGrabButton(display, kGestureButton, mods, root, False, ButtonPressMask | ButtonReleaseMask,
                GrabModeAsync, GrabModeAsync, None, None);
  });
  XSync(display, False);
  XSetErrorHandler(previous);
  hook.grabbed = true;
  if (grabRefused) {
    Ungrab();
    if (!hook.toldObserving) {
      std::fputs(
          "dsmouse: another program (the window manager?) already uses Alt with the right "
          "mouse button; the clicks of the gesture will also reach the program under the "
          "pointer\n",
          stderr);
      hook.toldObserving = true;
    }
  }
}

// --- Events ---------------------------------------------------------------------------------

void SelectEvents(bool on) {
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  if (on) {
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    if (hook.moveProc) XISetMask(bits, XI_RawMotion);
  }
  XIEventMask mask{XIAllMasterDevices, sizeof bits, bits};
  XISelectEvents(hook.display, DefaultRootWindow(hook.display), &mask, 1);
}

void ReadButtonMap() {
  hook.buttonMap.fill(0);
  for (unsigned i = 0; i < hook.buttonMap.size(); ++i)
    hook.buttonMap[i] = static_cast<unsigned char>(i);
  unsigned char map[32];
  const int n = XGetPointerMapping(hook.display, map, sizeof map);
  for (int i = 0; i < n && i + 1 < static_cast<int>(hook.buttonMap.size()); ++i) {
    hook.buttonMap[i + 1] = map[i];
  }
}

// The keys that make Mod1, the modifier of the grab (both Alt keys on common maps).
void ReadAltKeys() {
  hook.altKeycode.fill(false);
  XModifierKeymap* map = XGetModifierMapping(hook.display);
  if (!map) return;
  const KeyCode* mod1 = map->modifiermap + Mod1MapIndex * map->max_keypermod;
  for (int i = 0; i < map->max_keypermod; ++i) {
    if (mod1[i] != 0) hook.altKeycode[mod1[i]] = true;
  }
  XFreeModifiermap(map);
}

// Whatever is down when the hook starts; the raw events keep it from then on.
void ReadKeysDown() {
  char keys[32];
  XQueryKeymap(hook.display, keys);
  for (unsigned code = 0; code < hook.keyDown.size(); ++code) {
    hook.keyDown[code] = (keys[code / 8] & (1 << (code % 8))) != 0;
  }
}

int32_t KeysFromRawState() {
  for (unsigned code = 0; code < hook.keyDown.size(); ++code) {
    if (hook.keyDown[code] && hook.altKeycode[code]) return DSMOUSE_KEYS_KNOWN | DSMOUSE_ALT_DOWN;
  }
  return DSMOUSE_KEYS_KNOWN;
}

int32_t KeysFromState(unsigned state) {
  return DSMOUSE_KEYS_KNOWN | ((state & kGestureModifier) ? DSMOUSE_ALT_DOWN : 0);
}

int32_t ButtonMessage(unsigned button, bool press) {
  switch (button) {
    case Button1:
      return press ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Button2:
      return press ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    case Button3:
      return press ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    default:
      return 0;  // wheel and extra buttons are not reported
  }
}

bool SeenBefore(int32_t message, Time time) {
  for (const auto& r : hook.recent) {
    if (r.first == message && r.second == time) return true;
  }
  hook.recent.emplace_back(message, time);
  if (hook.recent.size() > 16) hook.recent.pop_front();
  return false;
}

void Call(DsMouseProc proc, int32_t message, int x, int y, int32_t keys) {
  if (proc) proc(message, x, y, keys, 0);
}

void PointerAt(int& x, int& y) {
  Window root, child;
  int wx, wy;
  unsigned mask;
  x = y = 0;
  XQueryPointer(hook.display, DefaultRootWindow(hook.display), &root, &child, &x, &y, &wx, &wy,
                &mask);
}

void OnButton(unsigned button, bool press, Time time, int x, int y, bool havePosition,
              int32_t keys) {
  const int32_t message = ButtonMessage(button, press);
  if (message == 0 || SeenBefore(message, time)) return;
  if (!havePosition) PointerAt(x, y);
  Call(hook.proc, message, x, y, keys);
}

void OnEvent(XEvent& event) {
  if (event.type == ButtonPress || event.type == ButtonRelease) {  // through the grab
    const XButtonEvent& b = event.xbutton;
    OnButton(b.button, event.type == ButtonPress, b.time, b.x_root, b.y_root, true,
             KeysFromState(b.state));
    return;
  }
  XGenericEventCookie& cookie = event.xcookie;
  if (cookie.type != GenericEvent || cookie.extension != hook.xiOpcode) return;
  if (!XGetEventData(hook.display, &cookie)) return;
  const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
  const int evtype = cookie.evtype;
  const unsigned detail = static_cast<unsigned>(raw->detail);
  const Time time = raw->time;
  XFreeEventData(hook.display, &cookie);
  if (evtype == XI_RawKeyPress || evtype == XI_RawKeyRelease) {
    if (detail < hook.keyDown.size()) hook.keyDown[detail] = evtype == XI_RawKeyPress;
  } else if (evtype == XI_RawButtonPress || evtype == XI_RawButtonRelease) {
    const unsigned button = detail < hook.buttonMap.size() ? hook.buttonMap[detail] : detail;
    OnButton(button, evtype == XI_RawButtonPress, time, 0, 0, false, KeysFromRawState());
  } else if (evtype == XI_RawMotion && hook.moveProc) {
    int x, y;
    PointerAt(x, y);
    Call(hook.moveProc, WM_MOUSEMOVE, x, y, KeysFromRawState());
  } else if (evtype == XI_HierarchyChanged) {
    ReadButtonMap();
  }
}

void CloseConnection() {
  if (hook.source) {
    g_source_destroy(hook.source);
    g_source_unref(hook.source);
    hook.source = nullptr;
  }
  if (hook.display) XCloseDisplay(hook.display);
  hook.display = nullptr;
  hook.closeWhenIdle = false;
}

// --- The glib source ------------------------------------------------------------------------

gboolean Prepare(GSource*, gint* timeout) {
  *timeout = -1;
  return hook.display && XEventsQueued(hook.display, QueuedAfterFlush) > 0;
}

gboolean Check(GSource* source) {
  auto* s = reinterpret_cast<HookSource*>(source);
  return hook.display &&
         ((s->poll.revents & G_IO_IN) || XEventsQueued(hook.display, QueuedAlready) > 0);
}

// One event at a time: the routine may pump, and a nested dispatch goes on with the next.
gboolean Dispatch(GSource*, GSourceFunc, gpointer) {
  ++hook.dispatching;
  while (hook.display && !hook.closeWhenIdle && XPending(hook.display) > 0) {
    XEvent event;
    XNextEvent(hook.display, &event);
    if (event.type == MappingNotify && event.xmapping.request == MappingPointer) ReadButtonMap();
    if (event.type == MappingNotify && event.xmapping.request == MappingModifier) ReadAltKeys();
    OnEvent(event);
  }
  if (--hook.dispatching == 0 && hook.closeWhenIdle) CloseConnection();
  return G_SOURCE_CONTINUE;
}

GSourceFuncs kSourceFuncs = {Prepare, Check, Dispatch, nullptr, nullptr, nullptr};

bool OpenConnection() {
  if (hook.display) return true;
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  int event = 0, error = 0, major = 2, minor = 2;
  if (!XQueryExtension(display, "XInputExtension", &hook.xiOpcode, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success) {
    XCloseDisplay(display);
    return false;
  }
  hook.display = display;
  ReadButtonMap();
  ReadAltKeys();
  auto* source = reinterpret_cast<HookSource*>(g_source_new(&kSourceFuncs, sizeof(HookSource)));
  source->poll.fd = ConnectionNumber(display);
  source->poll.events = G_IO_IN | G_IO_HUP | G_IO_ERR;
  g_source_add_poll(&source->base, &source->poll);
  g_source_set_can_recurse(&source->base, TRUE);
  g_source_set_name(&source->base, "dsmouse");
  GMainContext* context = g_main_context_ref_thread_default();  // the caller's thread's loop
  g_source_attach(&source->base, context);
  g_main_context_unref(context);
  hook.source = &source->base;
  return true;
}

void Remove() {
  hook.proc = nullptr;
  hook.moveProc = nullptr;
  if (!hook.display) return;
  Ungrab();
  SelectEvents(false);
  XSync(hook.display, False);
  if (hook.dispatching > 0) {
    hook.closeWhenIdle = true;  // the dispatch under way still reads from the connection
  } else {
    CloseConnection();
  }
}

}  // namespace

// flag -1 installs proc as the routine for every button notification; 0 removes it, after
// which no further calls arrive. Returns 1 on success, 0 when there is no X display.
DSMOUSE_EXPORT int32_t SetMouseHook(int32_t flag, DsMouseProc proc) {
  if (flag == 0 || !proc) {
    hook.proc = nullptr;
    if (!hook.display) return 1;
    if (!hook.moveProc) {
      Remove();
    } else {
      Ungrab();
      SelectEvents(true);
      XSync(hook.display, False);
    }
    return 1;
  }
  if (!OpenConnection()) return 0;
  hook.closeWhenIdle = false;
  hook.proc = proc;
  if (!hook.grabbed) Grab();
  SelectEvents(true);
  ReadKeysDown();  // after the selection: later changes come as events
  XFlush(hook.display);
  return 1;
}

DSMOUSE_EXPORT int32_t SetDiscard(int32_t setting) {
  hook.discard = setting;
  return 1;
}

// Pointer moves (WM_MOUSEMOVE with the position) to a routine of their own.
DSMOUSE_EXPORT int32_t SetMoveCallback(int32_t flag, DsMouseProc proc) {
  if (flag == 0 || !proc) {
    hook.moveProc = nullptr;
    if (!hook.proc)
      Remove();
    else
      SelectEvents(true);
    return 1;
  }
  if (!OpenConnection()) return 0;
  hook.moveProc = proc;
  SelectEvents(true);
  ReadKeysDown();
  XFlush(hook.display);
  return 1;
}

DSMOUSE_EXPORT int32_t AddMouseWindow(int32_t) {
  return 0;
}
DSMOUSE_EXPORT int32_t RemoveMouseWindow(int32_t) {
  return 0;
}
