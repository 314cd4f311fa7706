#include "platform/qt/x11_selection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace wl::qt::x11 {

struct SelectionReader::Requestor {
  Display* display = nullptr;
  Window window = 0;
  Atom clipboard = 0, utf8 = 0, property = 0, incr = 0;
};

namespace {

using Requestor = SelectionReader::Requestor;
using Clock = std::chrono::steady_clock;

// Waits for the owner's answer on our connection only; nothing else of ours runs meanwhile.
bool WaitForEvent(Requestor& r, int type, Clock::time_point deadline, XEvent& out) {
  for (;;) {
    while (XPending(r.display) > 0) {
      XNextEvent(r.display, &out);
      if (out.type == type && out.xany.window == r.window) {
        if (type != PropertyNotify ||
            (out.xproperty.atom == r.property && out.xproperty.state == PropertyNewValue)) {
          return true;
        }
      }
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd fd{ConnectionNumber(r.display), POLLIN, 0};
    poll(&fd, 1, static_cast<int>(left.count()));
  }
}

// Takes the property's whole value off our window; false when it is not text.
bool TakeProperty(Requestor& r, std::string& text, Atom& type) {
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(r.display, r.window, r.property, 0, 0x1FFFFFFF, True, AnyPropertyType,
                         &type, &format, &items, &after, &data) != Success) {
    return false;
  }
  if (data && format == 8) text.append(reinterpret_cast<char*>(data), items);
  if (data) XFree(data);
  return type == r.utf8 || type == r.incr;
}

}  // namespace

SelectionReader::SelectionReader() : r_(std::make_unique<Requestor>()) {
  Requestor& r = *r_;
  r.display = XOpenDisplay(nullptr);
  if (!r.display) return;
  r.window = XCreateSimpleWindow(r.display, DefaultRootWindow(r.display), -10, -10, 1, 1, 0, 0, 0);
  XSelectInput(r.display, r.window, PropertyChangeMask);
  r.clipboard = XInternAtom(r.display, "CLIPBOARD", False);
  r.utf8 = XInternAtom(r.display, "UTF8_STRING", False);
  r.property = XInternAtom(r.display, "WORDLARK_SELECTION", False);
  r.incr = XInternAtom(r.display, "INCR", False);
}

SelectionReader::~SelectionReader() {
  if (r_->display) XCloseDisplay(r_->display);
}

unsigned long SelectionReader::ClipboardOwner() {
  if (!r_->display) return 0;
  return XGetSelectionOwner(r_->display, r_->clipboard);
}

std::optional<std::string> SelectionReader::ClipboardUtf8(double timeoutSeconds) {
  Requestor* r = r_.get();
  if (!r->display) return std::nullopt;
  const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(timeoutSeconds));
  XDeleteProperty(r->display, r->window, r->property);
  XConvertSelection(r->display, r->clipboard, r->utf8, r->property, r->window, CurrentTime);
  XFlush(r->display);
  XEvent event;
  if (!WaitForEvent(*r, SelectionNotify, deadline, event)) return std::nullopt;
  if (event.xselection.property == None) return std::nullopt;  // not as UTF-8 text
  std::string text;
  Atom type = None;
  if (!TakeProperty(*r, text, type)) return std::nullopt;
  if (type != r->incr) return text;
  // A large text comes in pieces: each new value of the property, until an empty one.
  text.clear();
  for (;;) {
    if (!WaitForEvent(*r, PropertyNotify, deadline, event)) return std::nullopt;
    std::string piece;
    if (!TakeProperty(*r, piece, type)) return std::nullopt;
    if (piece.empty()) return text;
    text += piece;
  }
}

}  // namespace wl::qt::x11
