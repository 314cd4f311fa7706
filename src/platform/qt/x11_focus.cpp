#include "platform/qt/x11_focus.h"

#include <X11/Xlib.h>

namespace wl::qt::x11 {
namespace {

int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

bool DisplayAvailable() {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

unsigned long FocusedWindow(void* display) {
  if (!display) return 0;
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(static_cast<Display*>(display), &focus, &revert);
  return focus;
}

// The window may have gone meanwhile: its error is expected and ignored.
void GiveFocusBack(void* display, unsigned long window) {
  if (!display || window == None || window == PointerRoot) return;
  auto* d = static_cast<Display*>(display);
  XSync(d, False);
  auto previous = XSetErrorHandler(IgnoreError);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(d, window, &attributes) && attributes.map_state == IsViewable) {
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
  }
  XSync(d, False);
  XSetErrorHandler(previous);
}

}  // namespace wl::qt::x11
