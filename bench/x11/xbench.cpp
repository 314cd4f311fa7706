// The user's hands and a stopwatch on the X server, for the benchmark. Prints figures only.
//   xbench copy N               Ctrl+C into the focused editor -> the editor owns the clipboard
//   xbench gestures N [nocapture]
//                               Alt+right-click: press -> selection captured (the program has
//                               taken the editor's answer for its primary selection, or, where it
//                               copies, the clipboard has come back to it), release -> menu
//                               mapped; Escape closes each menu
//   xbench replace N PID [nocapture]
//                               the whole gesture in the focused editor: its second word selected,
//                               Alt+right-click, the menu's first synonym chosen, typed or pasted
//                               (the editor's title marks its changed text; the editor saves
//                               after each); the processor time that process PID spends on it
//   xbench idle SECONDS PID     the processor time that process PID spends meanwhile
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
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
Display* display = nullptr;
int fixesEvent = 0;
Atom clipboardAtom = 0;
Atom primaryAnswerAtom = 0;  // the property in which the program receives the primary selection
Atom titleAtom = 0;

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

void Chord(std::initializer_list<KeySym> keys) {
  for (KeySym k : keys) Key(k, true);
  for (auto k = std::rbegin(keys); k != std::rend(keys); ++k) Key(*k, false);
}

// In the focused editor: the second word of the first line.
void SelectSecondWord() {
  Chord({XK_Control_L, XK_Home});
  Chord({XK_Control_L, XK_Right});
  Chord({XK_Control_L, XK_Right});
  Chord({XK_Control_L, XK_Shift_L, XK_Left});
}

bool OwnerChange(XEvent& e, Window* owner) {
  if (e.type != fixesEvent + XFixesSelectionNotify) return false;
  auto& n = reinterpret_cast<XFixesSelectionNotifyEvent&>(e);
  if (n.selection != clipboardAtom) return false;
  if (owner) *owner = n.owner;
  return true;
}

// The program takes the owner's answer off its window (its requestor, a window of its own
// among the root's children): the selection is in.
bool PrimaryTaken(XEvent& e) {
  return e.type == PropertyNotify && e.xproperty.atom == primaryAnswerAtom &&
         e.xproperty.state == PropertyDelete;
}

void WatchPropertiesOfTopLevels() {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return;
  for (unsigned i = 0; i < count; ++i) XSelectInput(display, children[i], PropertyChangeMask);
  if (children) XFree(children);
  XSync(display, False);
}

std::string TitleOf(Window w) {
  Atom type = 0;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, w, titleAtom, 0, 1024, False, AnyPropertyType, &type, &format,
                         &items, &after, &data) == Success &&
      data) {
    title.assign(reinterpret_cast<char*>(data), items);
  }
  if (data) XFree(data);
  return title;
}

// The editor marks its title with '*' once its text has changed, and drops the mark when saved.
bool TitleMarked(XEvent& e, Window editor, bool marked) {
  return e.type == PropertyNotify && e.xproperty.window == editor &&
         e.xproperty.atom == titleAtom && (TitleOf(editor).rfind('*', 0) == 0) == marked;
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

// Processor time of a process: user and system time of all its threads, dead ones included,
// from /proc/PID/stat (fields 14 and 15, in clock ticks of 10 ms); and, to the nanosecond, the
// time on a processor of the threads alive at each reading, from their schedstat: a check of
// the first when a figure comes near a tick.
struct Cpu {
  double userMs = 0;
  double systemMs = 0;
  double threadsMs = 0;

  static Cpu Of(pid_t pid) {
    const std::string dir = "/proc/" + std::to_string(pid);
    std::ifstream file(dir + "/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The name in parentheses may hold spaces: the fields are counted after its end.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int number = 3; number < 14; ++number) fields >> field;
    unsigned long long user = 0, system = 0;
    fields >> user >> system;
    const double msPerTick = 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    Cpu cpu{static_cast<double>(user) * msPerTick, static_cast<double>(system) * msPerTick};
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(dir + "/task", error)) {
      std::ifstream schedstat(task.path() / "schedstat");
      unsigned long long runNs = 0;
      if (schedstat >> runNs) cpu.threadsMs += static_cast<double>(runNs) / 1e6;
    }
    return cpu;
  }
  double TotalMs() const { return userMs + systemMs; }
  Cpu operator-(const Cpu& other) const {
    return {userMs - other.userMs, systemMs - other.systemMs, threadsMs - other.threadsMs};
  }
  Cpu& operator+=(const Cpu& other) {
    userMs += other.userMs;
    systemMs += other.systemMs;
    threadsMs += other.threadsMs;
    return *this;
  }
};

bool Alive(pid_t pid) {
  return access(("/proc/" + std::to_string(pid) + "/stat").c_str(), F_OK) == 0;
}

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

// Alt+right-click up to the menu, Alt let go again; whether the menu was mapped.
bool OpenMenu(bool captureToo, Figures& capture, Figures& menu) {
  Drain();
  Key(XK_Alt_L, true);
  const auto press = Clock::now();
  Button(3, true);
  Clock::time_point at;
  if (captureToo) {
    // Read from the primary selection: the program takes the editor's answer. Copied: the
    // editor takes the clipboard with its copy, and the capture ends when it comes back.
    Window editor = 0, owner = 0;
    bool copied = false;
    const bool read = WaitFor(
        [&](XEvent& e) {
          copied = OwnerChange(e, &editor);
          return copied || PrimaryTaken(e);
        },
        1.0, at);
    if (read && copied) {
      if (WaitFor([&](XEvent& e) { return OwnerChange(e, &owner) && owner != editor; }, 1.0, at)) {
        capture.Add(Ms(press, at));
      }
    } else if (read) {
      capture.Add(Ms(press, at));
    }
  } else {
    usleep(30000);
  }
  Drain();
  const auto release = Clock::now();
  Button(3, false);
  const bool mapped = WaitFor(PopupMapped, 2.0, at);
  if (mapped) menu.Add(Ms(release, at));
  Key(XK_Alt_L, false);
  return mapped;
}

// The menu takes the keyboard a moment after it maps: Escape until it has gone.
void EscapeMenu() {
  Clock::time_point at;
  for (int tries = 0; tries < 20; ++tries) {
    Key(XK_Escape, true);
    Key(XK_Escape, false);
    if (WaitFor(PopupUnmapped, 0.1, at)) break;
  }
}

constexpr useconds_t kPastSettleWait = 300000;  // the program's settle wait after its menu

int Gestures(int count, bool captureToo) {
  WatchPropertiesOfTopLevels();
  Figures capture, menu;
  for (int i = 0; i < count; ++i) {
    OpenMenu(captureToo, capture, menu);
    EscapeMenu();
    usleep(kPastSettleWait);
  }
  if (captureToo) capture.Print("right-button press -> selection captured");
  menu.Print("right-button release -> menu mapped");
  return 0;
}

// After the choice the program types the synonym, or puts it on the clipboard, has the editor
// paste it and gives the clipboard back. Typed: over when the editor marks its changed text.
// Pasted: over once the clipboard has been quiet for a while.
bool WaitForPaste(Window editor, Clock::time_point& done) {
  Clock::time_point at;
  bool pasted = false;
  if (!WaitFor(
          [&](XEvent& e) {
            pasted = OwnerChange(e, nullptr);
            return pasted || TitleMarked(e, editor, true);
          },
          2.0, at)) {
    return false;
  }
  done = at;
  const auto deadline = Clock::now() + std::chrono::seconds(3);
  while (pasted && Clock::now() < deadline &&
         WaitFor([](XEvent& e) { return OwnerChange(e, nullptr); }, 0.6, at)) {
    done = at;
  }
  return true;
}

// The editor saves, so that its title's mark tells of the next change.
void SaveEditor(Window editor) {
  Drain();
  Chord({XK_Control_L, XK_s});
  Clock::time_point at;
  WaitFor([&](XEvent& e) { return TitleMarked(e, editor, false); }, 2.0, at);
}

// The user's whole gesture, each time on the same word: a thesaurus whose first synonym of
// that word leads back to it keeps the editor's text from drifting (big -> large -> big).
// Its processor time counts from Alt's press to past the settle wait; selecting the word,
// the user's own editing, does not count.
// Its latencies up to the menu are those of `gestures`, which they would only repeat.
int Replace(int count, pid_t pid, bool captureToo) {
  Figures capture, menu, pasted;
  Cpu spent;
  int done = 0;
  Window editor = 0;
  int revert = 0;
  XGetInputFocus(display, &editor, &revert);
  XSelectInput(display, editor, PropertyChangeMask);
  WatchPropertiesOfTopLevels();
  for (int i = 0; i < count && Alive(pid); ++i) {
    SelectSecondWord();
    usleep(100000);
    const Cpu before = Cpu::Of(pid);
    if (!OpenMenu(captureToo, capture, menu)) {
      usleep(kPastSettleWait);
      continue;
    }
    usleep(200000);  // the menu takes the keyboard a moment after it maps
    Drain();
    Chord({XK_Down});  // the header,
    Chord({XK_Down});  // then the first synonym
    const auto chosen = Clock::now();
    Chord({XK_Return});
    Clock::time_point at;
    if (!WaitFor(PopupUnmapped, 2.0, at)) {
      EscapeMenu();
    } else if (!captureToo) {
      ++done;
    } else if (WaitForPaste(editor, at)) {
      pasted.Add(Ms(chosen, at));
      ++done;
    }
    usleep(kPastSettleWait);
    spent += Cpu::Of(pid) - before;
    if (captureToo) SaveEditor(editor);
  }
  if (captureToo) pasted.Print("synonym chosen -> typed, or pasted and clipboard given back");
  const double n = std::max(done, 1);
  std::printf(
      "processor time per gesture (%s): %.1f ms (user %.1f, system %.1f; by its threads' "
      "schedstat %.2f) over %d of %d gestures\n",
      captureToo ? "capture, menu, synonym chosen, pasted" : "menu, item chosen",
      spent.TotalMs() / n, spent.userMs / n, spent.systemMs / n, spent.threadsMs / n, done, count);
  return 0;
}

int Idle(double seconds, pid_t pid) {
  const Cpu before = Cpu::Of(pid);
  usleep(static_cast<useconds_t>(seconds * 1e6));
  const Cpu spent = Cpu::Of(pid) - before;
  std::printf(
      "processor time while idle: %.1f ms over %.0f s (user %.1f, system %.1f; by its threads' "
      "schedstat %.2f)\n",
      spent.TotalMs(), seconds, spent.userMs, spent.systemMs, spent.threadsMs);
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

// A peer's hotkey looks up the selection in a window of its own. Before each one the editor
// selects its second word again (the peer's window takes the primary selection, and the
// editor drops its own); after it, Escape hides the peer's window.
int Hotkey(int count, Window editor) {
  Figures shown;
  for (int i = 0; i < count; ++i) {
    XSetInputFocus(display, editor, RevertToParent, CurrentTime);
    SelectSecondWord();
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
    std::fputs(
        "usage: xbench copy N | gestures N [nocapture] | replace N PID [nocapture] |"
        " idle SECONDS PID | startup PROGRAM | dock NAME PROGRAM... | hotkey N EDITOR\n",
        stderr);
    return 2;
  }
  int fixesError = 0;
  XFixesQueryExtension(display, &fixesEvent, &fixesError);
  clipboardAtom = XInternAtom(display, "CLIPBOARD", False);
  primaryAnswerAtom = XInternAtom(display, "WORDLARK_PRIMARY", False);
  titleAtom = XInternAtom(display, "_NET_WM_NAME", False);
  Window root = DefaultRootWindow(display);
  XFixesSelectSelectionInput(display, root, clipboardAtom, XFixesSetSelectionOwnerNotifyMask);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  const std::string mode = argv[1];
  if (mode == "copy") return Copy(std::atoi(argv[2]));
  if (mode == "gestures") return Gestures(std::atoi(argv[2]), argc < 4);
  if (mode == "replace" && argc >= 4) {
    return Replace(std::atoi(argv[2]), static_cast<pid_t>(std::atoi(argv[3])), argc < 5);
  }
  if (mode == "idle" && argc == 4) {
    return Idle(std::atof(argv[2]), static_cast<pid_t>(std::atoi(argv[3])));
  }
  if (mode == "startup") return Startup(argv + 2);
  if (mode == "dock" && argc >= 4) return Dock(argv[2], argv + 3);
  if (mode == "hotkey" && argc == 4) {
    return Hotkey(std::atoi(argv[2]), static_cast<Window>(std::strtoul(argv[3], nullptr, 0)));
  }
  return 2;
}
