#include "platform/qt/x11_selection.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <deque>
#include <map>

namespace wl::qt::x11 {

struct SelectionReader::Connection {
  Display* display = nullptr;
  Atom clipboard = 0, targets = 0, property = 0, incr = 0, manager = 0, saveTargets = 0;
  // What came in for each request under way, by the request's window: a request that is waited
  // for inside another one's wait must not take the outer one's answer from the queue.
  std::map<Window, std::deque<XEvent>> mailboxes;

  // Hands everything that has come in to the requests it belongs to; answers to requests that
  // were given up go nowhere.
  void TakeAnswers() {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      const auto box = mailboxes.find(event.xany.window);
      if (box != mailboxes.end()) box->second.push_back(event);
    }
  }
};

namespace {

using Connection = SelectionReader::Connection;
using Outcome = SelectionReader::Outcome;

// One request: a window of its own, so that an owner who answers after we gave up writes to a
// window that is gone and disturbs no later request.
class Request {
 public:
  Request(Connection& c, SelectionReader::Wait& wait) : c_(c), wait_(wait) {
    window_ = XCreateSimpleWindow(c.display, DefaultRootWindow(c.display), -10, -10, 1, 1, 0, 0, 0);
    XSelectInput(c.display, window_, PropertyChangeMask);
    c.mailboxes[window_];
  }
  ~Request() {
    c_.mailboxes.erase(window_);
    XDestroyWindow(c_.display, window_);
    XFlush(c_.display);
  }
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;

  Window Id() const { return window_; }

  // Waits for the owner's SelectionNotify; nothing when it did not come in time.
  std::optional<XSelectionEvent> Answer(double seconds) {
    XFlush(c_.display);
    const auto event = Await(seconds, [](const XEvent& e) { return e.type == SelectionNotify; });
    if (!event) return std::nullopt;
    return event->xselection;
  }

  // Waits for the next piece of a large transfer: the owner writes it once it has seen our
  // deletion of the last one, so only a new value after the notice of that deletion counts.
  bool NextPiece(double seconds) {
    const Atom property = c_.property;
    bool deleted = false;
    return Await(seconds,
                 [property, &deleted](const XEvent& e) {
                   if (e.type != PropertyNotify || e.xproperty.atom != property) return false;
                   if (e.xproperty.state == PropertyDelete) deleted = true;
                   return deleted && e.xproperty.state == PropertyNewValue;
                 })
        .has_value();
  }

  // Takes the property's whole value off our window (deleting it, which asks a large
  // transfer's owner for the next piece).
  bool Take(std::vector<uint8_t>& bytes, Atom& type, int& format) {
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(c_.display, window_, c_.property, 0, 0x1FFFFFFF, True,
                                          AnyPropertyType, &type, &format, &items, &after, &data);
    if (status != Success) return false;
    if (data) {
      const size_t unit = format == 32 ? sizeof(long) : static_cast<size_t>(format / 8);
      bytes.assign(data, data + items * unit);
      XFree(data);
    }
    return true;
  }

 private:
  template <class Matches>
  std::optional<XEvent> Await(double seconds, Matches matches) {
    std::optional<XEvent> found;
    const auto answered = [&] {
      if (found) return true;
      c_.TakeAnswers();
      auto& box = c_.mailboxes[window_];
      while (!box.empty()) {
        const XEvent event = box.front();
        box.pop_front();
        if (matches(event)) {
          found = event;
          return true;
        }
      }
      return false;
    };
    wait_(answered, seconds);
    return found;
  }

  Connection& c_;
  SelectionReader::Wait& wait_;
  Window window_ = 0;
};

}  // namespace

SelectionReader::SelectionReader(Wait wait)
    : c_(std::make_unique<Connection>()), wait_(std::move(wait)) {
  Connection& c = *c_;
  c.display = XOpenDisplay(nullptr);
  if (!c.display) return;
  c.clipboard = XInternAtom(c.display, "CLIPBOARD", False);
  c.targets = XInternAtom(c.display, "TARGETS", False);
  c.property = XInternAtom(c.display, "WORDLARK_SELECTION", False);
  c.incr = XInternAtom(c.display, "INCR", False);
  c.manager = XInternAtom(c.display, "CLIPBOARD_MANAGER", False);
  c.saveTargets = XInternAtom(c.display, "SAVE_TARGETS", False);
}

SelectionReader::~SelectionReader() {
  if (c_->display) XCloseDisplay(c_->display);
}

int SelectionReader::Descriptor() const {
  return c_->display ? ConnectionNumber(c_->display) : -1;
}

void SelectionReader::TakeAnswers() {
  if (c_->display) c_->TakeAnswers();
}

unsigned long SelectionReader::ClipboardOwner() {
  if (!c_->display) return 0;
  const Window owner = XGetSelectionOwner(c_->display, c_->clipboard);
  c_->TakeAnswers();
  return owner;
}

SelectionReader::Data SelectionReader::ClipboardData(const std::string& target,
                                                     double timeoutSeconds) {
  Connection& c = *c_;
  Data result;
  if (!c.display) return result;
  Request request(c, wait_);
  XConvertSelection(c.display, c.clipboard, XInternAtom(c.display, target.c_str(), False),
                    c.property, request.Id(), CurrentTime);
  const auto answer = request.Answer(timeoutSeconds);
  if (!answer) return result;
  result.outcome = Outcome::Refused;
  Atom type = None;
  int format = 0;
  if (answer->property == None || !request.Take(result.bytes, type, format)) return result;
  if (type == None) return result;  // the owner named a property it never wrote
  result.outcome = Outcome::Read;
  if (type != c.incr) return result;
  // A large value comes in pieces: each new value of the property, until an empty one.
  result.bytes.clear();
  for (;;) {
    if (!request.NextPiece(timeoutSeconds)) return {Outcome::NoAnswer, {}};
    std::vector<uint8_t> piece;
    if (!request.Take(piece, type, format)) return {Outcome::NoAnswer, {}};
    if (piece.empty()) return result;
    result.bytes.insert(result.bytes.end(), piece.begin(), piece.end());
  }
}

std::optional<std::vector<std::string>> SelectionReader::ClipboardTargets(double timeoutSeconds) {
  Data data = ClipboardData("TARGETS", timeoutSeconds);
  if (data.outcome == Outcome::NoAnswer) return std::nullopt;
  std::vector<std::string> names;
  std::vector<Atom> atoms(data.bytes.size() / sizeof(long));
  for (size_t i = 0; i < atoms.size(); ++i) {
    atoms[i] = static_cast<Atom>(reinterpret_cast<const long*>(data.bytes.data())[i]);
  }
  data.bytes = {};
  for (const Atom atom : atoms) {
    if (atom == None) continue;
    if (char* name = XGetAtomName(c_->display, atom)) {
      names.emplace_back(name);
      XFree(name);
    }
  }
  c_->TakeAnswers();
  return names;
}

// The manager asks the owner (the toolkit, on its own connection) for every target while we
// wait, then answers our request; no property in its answer means it refused.
bool SelectionReader::HandClipboardToManager(double timeoutSeconds) {
  Connection& c = *c_;
  if (!c.display || XGetSelectionOwner(c.display, c.manager) == None) return false;
  Request request(c, wait_);
  XDeleteProperty(c.display, request.Id(), c.property);  // none: the manager saves every target
  XConvertSelection(c.display, c.manager, c.saveTargets, c.property, request.Id(), CurrentTime);
  const auto answer = request.Answer(timeoutSeconds);
  return answer && answer->property != None;
}

}  // namespace wl::qt::x11
