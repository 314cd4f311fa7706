// Small X requests the end-to-end tests need and xdotool lacks.
//   xtool down            prints the keycodes and pointer buttons held down, if any
//   xtool close WINDOW    asks the window to close, as a window manager's close box does
//   xtool hang SELECTION  owns the selection and never answers a request for it, until killed
//   xtool owner SELECTION prints the selection's owner window; fails when it has none
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  std::fputs("usage: xtool down | close WINDOW | hang SELECTION | owner SELECTION\n", stderr);
  return 2;
}
