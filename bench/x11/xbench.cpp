// The user's hands and a stopwatch on the X server, for the benchmark. Prints figures only.
//   xbench copy N               Ctrl+C into the focused editor -> the editor owns the clipboard
//   xbench gestures N [SKIP]    Alt+right-click: press -> selection captured (the clipboard comes
//                               back to the capturing program), release -> menu mapped; Escape
//                               closes each menu
//   xbench startup PROGRAM      start -> startup dialog mapped; its close -> tray icon docked
//   xbench dock NAME PROGRAM... start -> a tray icon of that program (its class name) docked
//   xbench hotkey N EDITOR      Ctrl+Alt+W -> a top-level window mapped; Escape hides it
// Times are milliseconds on this process's monotonic clock.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
Display* display = nullptr;
int fixesEvent = 0;
Atom clipboardAtom = 0;

double Ms(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

void Key(KeySym sym, bool down) {
  XTestFakeKeyEvent(display, XKeysymToKeycode(display, sym), down, CurrentTime);
  XFlush(display);
}

void Button(unsigned button, bool down) {
  XTestFakeButtonEvent(display, button, down, CurrentTime);
  XFlush(display);
}

// Waits for an event that `match` accepts, up to `limit` seconds; returns when it came.
bool WaitFor(const std::function<bool(XEvent&)>& match, double limit, Clock::time_point& at) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(limit);
  while (Clock::now() < deadline) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (match(event)) {
        at = Clock::now();
        return true;
      }
    }
    usleep(200);
  }
  return false;
}

void Drain() {
  XSync(display, False);
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
  }
}

bool OwnerChange(XEvent& e, Window* owner) {
  if (e.type != fixesEvent + XFixesSelectionNotify) return false;
  auto& n = reinterpret_cast<XFixesSelectionNotifyEvent&>(e);
  if (n.selection != clipboardAtom) return false;
  if (owner) *owner = n.owner;
  return true;
}

bool PopupMapped(XEvent& e) {
  return e.type == MapNotify && e.xmap.override_redirect;
}
bool PopupUnmapped(XEvent& e) {
  return e.type == UnmapNotify;
}

std::string NameOf(Window w) {
  char* name = nullptr;
  std::string out;
  if (XFetchName(display, w, &name) && name) out = name;
  if (name) XFree(name);
  return out;
}

struct Figures {
  std::vector<double> values;
  void Add(double v) { values.push_back(v); }
  double Quantile(double q) const {
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::min(v.size() - 1, static_cast<size_t>(q * v.size()))];
  }
  void Print(const char* what) const {
    if (values.empty()) {
      std::printf("%s: no samples\n", what);
      return;
    }
    std::printf("%s: median %.1f ms, p95 %.1f ms, first %.1f ms (n=%zu)\n", what, Quantile(0.5),
                Quantile(0.95), values.front(), values.size());
  }
};

int Copy(int count) {
  Figures copy;
  for (int i = 0; i < count; ++i) {
    Drain();
    const auto start = Clock::now();
    Key(XK_Control_L, true);
    Key(XK_c, true);
    Key(XK_c, false);
    Key(XK_Control_L, false);
    Clock::time_point at;
    if (WaitFor([](XEvent& e) { return OwnerChange(e, nullptr); }, 1.0, at)) {
      copy.Add(Ms(start, at));
    }
    usleep(50000);
  }
  copy.Print("editor's own copy (Ctrl+C -> owner change)");
  return 0;
}

int Gestures(int count, bool captureToo) {
  Figures capture, menu;
  for (int i = 0; i < count; ++i) {
    Drain();
    Key(XK_Alt_L, true);
    const auto press = Clock::now();
    Button(3, true);
    Clock::time_point at;
    if (captureToo) {
      // The editor takes the clipboard with its copy; the capture ends when it comes back.
      Window editor = 0, owner = 0;
      if (WaitFor([&](XEvent& e) { return OwnerChange(e, &editor); }, 1.0, at) &&
          WaitFor([&](XEvent& e) { return OwnerChange(e, &owner) && owner != editor; }, 1.0, at)) {
        capture.Add(Ms(press, at));
      }
    } else {
      usleep(30000);
    }
    Drain();
    const auto release = Clock::now();
    Button(3, false);
    if (WaitFor(PopupMapped, 2.0, at)) menu.Add(Ms(release, at));
    Key(XK_Alt_L, false);
    // The menu takes the keyboard a moment after it maps: Escape until it has gone.
    for (int tries = 0; tries < 20; ++tries) {
      Key(XK_Escape, true);
      Key(XK_Escape, false);
      if (WaitFor(PopupUnmapped, 0.1, at)) break;
    }
    usleep(300000);  // past the program's settle wait after its menu
  }
  if (captureToo) capture.Print("right-button press -> selection captured");
  menu.Print("right-button release -> menu mapped");
  return 0;
}

bool OfClass(Window window, const char* name) {
  XClassHint hint{};
  bool match = false;
  if (XGetClassHint(display, window, &hint)) {
    match = hint.res_name && std::strcmp(hint.res_name, name) == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  return match;
}

bool Docked(XEvent& e, const char* name) {
  return e.type == ReparentNotify && e.xreparent.parent != DefaultRootWindow(display) &&
         OfClass(e.xreparent.window, name);
}

pid_t Launch(char** program) {
  const pid_t pid = fork();
  if (pid == 0) {
    // The program's output must not hold the pipe of whoever reads ours.
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execvp(program[0], program);
    _exit(127);
  }
  return pid;
}

int Dock(const char* name, char** program) {
  const auto start = Clock::now();
  const pid_t pid = Launch(program);
  Clock::time_point docked;
  if (!WaitFor([name](XEvent& e) { return Docked(e, name); }, 10.0, docked)) {
    std::puts("dock: the tray icon never docked");
    return 1;
  }
  std::printf("cold start -> tray icon docked: %.1f ms\npid %d\n", Ms(start, docked), pid);
  return 0;
}

void Chord(std::initializer_list<KeySym> keys) {
  for (KeySym k : keys) Key(k, true);
  for (auto k = std::rbegin(keys); k != std::rend(keys); ++k) Key(*k, false);
}

// A peer's hotkey looks up the selection in a window of its own. Before each one the editor
// selects its second word again (the peer's window takes the primary selection, and the
// editor drops its own); after it, Escape hides the peer's window.
int Hotkey(int count, Window editor) {
  Figures shown;
  for (int i = 0; i < count; ++i) {
    XSetInputFocus(display, editor, RevertToParent, CurrentTime);
    Chord({XK_Control_L, XK_Home});
    Chord({XK_Control_L, XK_Right});
    Chord({XK_Control_L, XK_Right});
    Chord({XK_Control_L, XK_Shift_L, XK_Left});
    usleep(100000);
    Drain();
    const auto start = Clock::now();
    Chord({XK_Control_L, XK_Alt_L, XK_w});
    Clock::time_point at;
    Window shownWindow = 0;
    if (WaitFor(
            [&](XEvent& e) {
              if (e.type != MapNotify || e.xmap.override_redirect) return false;
              shownWindow = e.xmap.window;
              return true;
            },
            2.0, at)) {
      shown.Add(Ms(start, at));
      XSetInputFocus(display, shownWindow, RevertToParent, CurrentTime);
      Chord({XK_Escape});
      if (!WaitFor(PopupUnmapped, 1.0, at)) std::puts("hotkey: Escape did not hide the window");
    }
    usleep(300000);
  }
  shown.Print("hotkey -> window mapped");
  return 0;
}

int Startup(char** program) {
  const auto start = Clock::now();
  const pid_t pid = Launch(program);
  Clock::time_point dialog, docked;
  Window dialogWindow = 0;
  if (!WaitFor(
          [&](XEvent& e) {
            if (e.type != MapNotify || NameOf(e.xmap.window) != "Thesaurus") return false;
            dialogWindow = e.xmap.window;
            return true;
          },
          10.0, dialog)) {
    std::puts("startup: no dialog");
    return 1;
  }
  XSetInputFocus(display, dialogWindow, RevertToParent, CurrentTime);
  const auto closed = Clock::now();
  Key(XK_Escape, true);
  Key(XK_Escape, false);
  if (!WaitFor([](XEvent& e) { return Docked(e, "wordlark"); }, 10.0, docked)) {
    std::puts("startup: the tray icon never docked");
    return 1;
  }
  std::printf("cold start -> startup dialog mapped: %.1f ms\n", Ms(start, dialog));
  std::printf("startup dialog closed -> tray icon docked, hook installed: %.1f ms\n",
              Ms(closed, docked));
  std::printf("cold start -> ready, without the user's time in the dialog: %.1f ms\n",
              Ms(start, dialog) + Ms(closed, docked));
  std::printf("pid %d\n", pid);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  display = XOpenDisplay(nullptr);
  if (!display || argc < 3) {
    std::fputs("usage: xbench copy N | gestures N [nocapture] | startup PROGRAM\n", stderr);
    return 2;
  }
  int fixesError = 0;
  XFixesQueryExtension(display, &fixesEvent, &fixesError);
  clipboardAtom = XInternAtom(display, "CLIPBOARD", False);
  Window root = DefaultRootWindow(display);
  XFixesSelectSelectionInput(display, root, clipboardAtom, XFixesSetSelectionOwnerNotifyMask);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  const std::string mode = argv[1];
  if (mode == "copy") return Copy(std::atoi(argv[2]));
  if (mode == "gestures") return Gestures(std::atoi(argv[2]), argc < 4);
  if (mode == "startup") return Startup(argv + 2);
  if (mode == "dock" && argc >= 4) return Dock(argv[2], argv + 3);
  if (mode == "hotkey" && argc == 4) {
    return Hotkey(std::atoi(argv[2]), static_cast<Window>(std::strtoul(argv[3], nullptr, 0)));
  }
  return 2;
}
