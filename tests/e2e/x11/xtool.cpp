// Small X requests the end-to-end tests need and xdotool lacks.
//   xtool down            prints the keycodes and pointer buttons held down, if any
//   xtool close WINDOW    asks the window to close, as a window manager's close box does
//   xtool hang SELECTION  owns the selection and never answers a request for it, until killed
//   xtool owner SELECTION prints the selection's owner window; fails when it has none
//   xtool group N         locks the keyboard in its group N (0 the first layout)
//   xtool focus-follows-pointer
//                         gives the keyboard to the window under the pointer (PointerRoot)
//   xtool slow-editor WORD SECONDS OUT
//                         a window that copies WORD on Ctrl+C and, on Ctrl+V, reads CLIPBOARD
//                         only SECONDS later, appending what it got to the file OUT (a slow
//                         program's paste); prints its window once it is mapped
//   xtool watch           prints, until killed, every key that reaches the server from any
//                         device ("press CODE KEYSYM", "release CODE KEYSYM") and every change
//                         of the CLIPBOARD owner ("owner WINDOW"), in the server's order;
//                         "ready" first, once it listens
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

int PrintDown(Display* display) {
  char keys[32];
  XQueryKeymap(display, keys);
  for (int code = 0; code < 256; ++code) {
    if (keys[code / 8] & (1 << (code % 8))) std::printf("key %d\n", code);
  }
  Window root, child;
  int rx, ry, wx, wy;
  unsigned mask = 0;
  XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rx, &ry, &wx, &wy, &mask);
  for (int b = 1; b <= 5; ++b) {
    if (mask & (Button1Mask << (b - 1))) std::printf("button %d\n", b);
  }
  return 0;
}

int Close(Display* display, Window window) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return 0;
}

// Owns the selection, then never reads another event: every request for it goes unanswered.
int Hang(Display* display, const char* selection) {
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  const Atom atom = XInternAtom(display, selection, False);
  XSetSelectionOwner(display, atom, window, CurrentTime);
  XSync(display, False);
  if (XGetSelectionOwner(display, atom) != window) return 1;
  std::puts("owned");
  std::fflush(stdout);
  for (;;) pause();
}

int Owner(Display* display, const char* selection) {
  const Window owner = XGetSelectionOwner(display, XInternAtom(display, selection, False));
  std::printf("0x%lx\n", owner);
  return owner == 0 ? 1 : 0;
}

// Answers a request for the CLIPBOARD it owns: its targets, or the word as text.
void Serve(Display* display, const XSelectionRequestEvent& request, const std::string& word) {
  const Atom targets = XInternAtom(display, "TARGETS", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  XSelectionEvent answer = {};
  answer.type = SelectionNotify;
  answer.requestor = request.requestor;
  answer.selection = request.selection;
  answer.target = request.target;
  answer.time = request.time;
  answer.property = request.property ? request.property : request.target;
  if (request.target == targets) {
    const Atom offered[] = {targets, utf8, XA_STRING};
    XChangeProperty(display, request.requestor, answer.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(offered), 3);
  } else if (request.target == utf8 || request.target == XA_STRING) {
    XChangeProperty(display, request.requestor, answer.property, request.target, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(word.data()),
                    static_cast<int>(word.size()));
  } else {
    answer.property = None;
  }
  XSendEvent(display, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&answer));
  XFlush(display);
}

void Append(const char* path, const unsigned char* data, unsigned long size) {
  if (FILE* out = std::fopen(path, "ab")) {
    std::fwrite(data, 1, size, out);
    std::fputc('\n', out);
    std::fclose(out);
  }
}

int SlowEditor(Display* display, const std::string& word, double delay, const char* out) {
  using Clock = std::chrono::steady_clock;
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 100, 100, 400, 200, 0, 0, 0xFFFFFF);
  XStoreName(display, window, "slow editor");
  XSelectInput(display, window, KeyPressMask | StructureNotifyMask);
  XMapWindow(display, window);
  const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  const Atom pasted = XInternAtom(display, "SLOW_EDITOR_PASTE", False);
  std::optional<Clock::time_point> pasteAt;
  for (;;) {
    if (pasteAt && Clock::now() >= *pasteAt) {
      XConvertSelection(display, clipboard, utf8, pasted, window, CurrentTime);
      XFlush(display);
      pasteAt.reset();
    }
    if (XPending(display) == 0) {
      fd_set readable;
      FD_ZERO(&readable);
      FD_SET(ConnectionNumber(display), &readable);
      timeval timeout = {1, 0};
      if (pasteAt) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
            *pasteAt - Clock::now());
        timeout = {static_cast<time_t>(left.count() / 1000000),
                   static_cast<suseconds_t>(std::max<long long>(left.count() % 1000000, 0))};
      }
      select(ConnectionNumber(display) + 1, &readable, nullptr, nullptr, &timeout);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    if (event.type == MapNotify) {
      std::printf("0x%lx\n", window);
      std::fflush(stdout);
    } else if (event.type == KeyPress && (event.xkey.state & ControlMask)) {
      const KeySym key = XLookupKeysym(&event.xkey, 0);
      if (key == XK_c) XSetSelectionOwner(display, clipboard, window, event.xkey.time);
      if (key == XK_v) {
        pasteAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(delay));
      }
    } else if (event.type == SelectionRequest) {
      Serve(display, event.xselectionrequest, word);
    } else if (event.type == SelectionNotify && event.xselection.property == pasted) {
      Atom type;
      int format;
      unsigned long items, after;
      unsigned char* data = nullptr;
      if (XGetWindowProperty(display, window, pasted, 0, 1 << 20, True, AnyPropertyType, &type,
                             &format, &items, &after, &data) == Success && data) {
        Append(out, data, items);
        XFree(data);
      }
    } else if (event.type == SelectionNotify) {
      Append(out, reinterpret_cast<const unsigned char*>("(nothing)"), 9);
    }
  }
}

// Raw key events come once from the device that made them and again from its master: only the
// former are printed, so that floating devices count too and nothing counts twice.
int Watch(Display* display) {
  int opcode, event, error, fixesEvent, fixesError;
  int major = 2, minor = 1;
  if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error) ||
      XIQueryVersion(display, &major, &minor) != Success ||
      !XFixesQueryExtension(display, &fixesEvent, &fixesError)) {
    std::fputs("xtool: no XInput 2 or XFixes\n", stderr);
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
  XISetMask(bits, XI_RawKeyPress);
  XISetMask(bits, XI_RawKeyRelease);
  XIEventMask mask = {XIAllDevices, sizeof bits, bits};
  XISelectEvents(display, root, &mask, 1);
  XFixesSelectSelectionInput(display, root, XInternAtom(display, "CLIPBOARD", False),
                             XFixesSetSelectionOwnerNotifyMask);
  XSync(display, False);
  std::puts("ready");
  std::fflush(stdout);
  for (;;) {
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == fixesEvent + XFixesSelectionNotify) {
      std::printf("owner 0x%lx\n", reinterpret_cast<XFixesSelectionNotifyEvent&>(e).owner);
    } else if (e.xcookie.type == GenericEvent && e.xcookie.extension == opcode &&
               XGetEventData(display, &e.xcookie)) {
      const auto* raw = static_cast<const XIRawEvent*>(e.xcookie.data);
      if (raw->deviceid == raw->sourceid) {
        const KeySym keysym = XkbKeycodeToKeysym(display, raw->detail, 0, 0);
        const char* name = keysym == NoSymbol ? "NoSymbol" : XKeysymToString(keysym);
        std::printf("%s %d %s\n", raw->evtype == XI_RawKeyPress ? "press" : "release",
                    raw->detail, name ? name : "?");
      }
      XFreeEventData(display, &e.xcookie);
    }
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fputs("xtool: no X display\n", stderr);
    return 2;
  }
  if (argc == 2 && std::strcmp(argv[1], "down") == 0) return PrintDown(display);
  if (argc == 3 && std::strcmp(argv[1], "close") == 0) {
    return Close(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
  }
  if (argc == 3 && std::strcmp(argv[1], "hang") == 0) return Hang(display, argv[2]);
  if (argc == 3 && std::strcmp(argv[1], "owner") == 0) return Owner(display, argv[2]);
  if (argc == 2 && std::strcmp(argv[1], "watch") == 0) return Watch(display);
  if (argc == 3 && std::strcmp(argv[1], "group") == 0) {
    XkbLockGroup(display, XkbUseCoreKbd, static_cast<unsigned>(std::atoi(argv[2])));
    XSync(display, False);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "focus-follows-pointer") == 0) {
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
    return 0;
  }
  if (argc == 5 && std::strcmp(argv[1], "slow-editor") == 0) {
    return SlowEditor(display, argv[2], std::strtod(argv[3], nullptr), argv[4]);
  }
  std::fputs(
      "usage: xtool down | close WINDOW | hang SELECTION | owner SELECTION | group N"
      " | focus-follows-pointer | slow-editor WORD SECONDS OUT | watch\n",
      stderr);
  return 2;
}
