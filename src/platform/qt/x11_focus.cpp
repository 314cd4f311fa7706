#include "platform/qt/x11_focus.h"

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

namespace wl::qt::x11 {
namespace {

int IgnoreError(Display*, XErrorEvent*) {
  return 0;
}

// Windows of other programs may go at any moment: their errors are expected and ignored
// while the guard lives, and the handler before it comes back.
class IgnoredErrors {
 public:
  explicit IgnoredErrors(Display* display) : display_(display) {
    XSync(display_, False);
    previous_ = XSetErrorHandler(IgnoreError);
  }
  ~IgnoredErrors() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
  }
  IgnoredErrors(const IgnoredErrors&) = delete;
  IgnoredErrors& operator=(const IgnoredErrors&) = delete;

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

// More than any selection worth looking up, in 32-bit units as XGetWindowProperty counts.
constexpr long kLongestPropertyUnits = 1 << 20;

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
  IgnoredErrors ignored(d);
  XWindowAttributes attributes;
  if (XGetWindowAttributes(d, window, &attributes) && attributes.map_state == IsViewable) {
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
  }
}

struct FocusConnection::State {
  Display* display = nullptr;
  Window window = 0;  // the requestor of the selection
  Atom primaryText = 0;
  Atom utf8 = 0;
  Atom incr = 0;
  unsigned long clientMask = 0;  // the part of an id that is the same for one client's resources
  bool awaiting = false;
  std::optional<Answer> answer;

  Window KeyWindow();
  bool SameClient(Window a, Window b) const { return (a & clientMask) == (b & clientMask); }
  std::vector<std::string> ClassOf(Window window);
  void OnSelectionNotify(const XSelectionEvent& event);
};

// Keys go to the focused window, or to the innermost one under the pointer when the focus is
// the pointer's root (a window manager's frame around a program is the outer one there).
Window FocusConnection::State::KeyWindow() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display, &focus, &revert);
  if (focus != PointerRoot) return focus;
  IgnoredErrors ignored(display);  // a window on the way down may go meanwhile
  Window under = DefaultRootWindow(display);
  for (;;) {
    Window root = 0, child = 0;
    int rootX, rootY, x, y;
    unsigned int mask;
    if (!XQueryPointer(display, under, &root, &child, &rootX, &rootY, &x, &y, &mask) ||
        child == None) {
      break;
    }
    under = child;
  }
  return under == DefaultRootWindow(display) ? None : under;
}

std::vector<std::string> FocusConnection::State::ClassOf(Window window) {
  const Window root = DefaultRootWindow(display);
  while (window != None && window != root) {
    XClassHint hint{};
    if (XGetClassHint(display, window, &hint)) {
      std::vector<std::string> names;
      for (char* name : {hint.res_name, hint.res_class}) {
        if (name) names.emplace_back(name);
        if (name) XFree(name);
      }
      return names;
    }
    Window parent = 0, rootReturn = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count)) break;
    if (children) XFree(children);
    window = parent;
  }
  return {};
}

void FocusConnection::State::OnSelectionNotify(const XSelectionEvent& event) {
  if (!awaiting || event.requestor != window || event.selection != XA_PRIMARY) return;
  awaiting = false;
  answer.emplace();
  if (event.property == None) return;
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, event.property, 0, kLongestPropertyUnits, True,
                         AnyPropertyType, &type, &format, &count, &after, &data) != Success) {
    return;
  }
  if (type != incr && format == 8) {
    answer->whole = true;
    if (data) answer->text.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
}

FocusConnection::FocusConnection() : state_(std::make_unique<State>()) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return;
  state_->display = display;
  state_->window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  state_->primaryText = XInternAtom(display, "WORDLARK_PRIMARY", False);
  state_->utf8 = XInternAtom(display, "UTF8_STRING", False);
  state_->incr = XInternAtom(display, "INCR", False);
  const auto* setup = xcb_get_setup(XGetXCBConnection(display));
  state_->clientMask = ~static_cast<unsigned long>(setup->resource_id_mask);
  XFlush(display);
}

FocusConnection::~FocusConnection() {
  if (state_->display) XCloseDisplay(state_->display);
}

int FocusConnection::Descriptor() const {
  return state_->display ? ConnectionNumber(state_->display) : -1;
}

std::vector<std::string> FocusConnection::FocusedClass() {
  if (!state_->display) return {};
  IgnoredErrors ignored(state_->display);
  return state_->ClassOf(state_->KeyWindow());
}

// A late answer to an earlier request is taken off the connection first and dropped.
bool FocusConnection::RequestPrimaryText(Owner owner) {
  if (!state_->display) return false;
  TakePrimaryText();
  state_->answer.reset();
  state_->awaiting = false;
  const Window primaryOwner = XGetSelectionOwner(state_->display, XA_PRIMARY);
  if (primaryOwner == None) return false;
  if (owner == Owner::KeyWindowsClient) {
    const Window keys = state_->KeyWindow();
    if (keys == None || !state_->SameClient(keys, primaryOwner)) return false;
  }
  XConvertSelection(state_->display, XA_PRIMARY, state_->utf8, state_->primaryText,
                    state_->window, CurrentTime);
  XFlush(state_->display);
  state_->awaiting = true;
  return true;
}

std::optional<FocusConnection::Answer> FocusConnection::TakePrimaryText() {
  if (!state_->display) return Answer{};
  while (XPending(state_->display) > 0) {
    XEvent event;
    XNextEvent(state_->display, &event);
    if (event.type == SelectionNotify) state_->OnSelectionNotify(event.xselection);
  }
  return state_->answer;
}

}  // namespace wl::qt::x11
