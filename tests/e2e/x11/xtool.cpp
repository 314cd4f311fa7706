// Small X requests the end-to-end tests need and xdotool lacks.
//   xtool down            prints the keycodes and pointer buttons held down, if any
//   xtool close WINDOW    asks the window to close, as a window manager's close box does
#include <X11/Xlib.h>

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
  std::fputs("usage: xtool down | xtool close WINDOW\n", stderr);
  return 2;
}
