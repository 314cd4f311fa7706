// Our clipboard counts a read for each fetch of the text that SetTemporaryText put there, and
// for nothing else: another program asks for it in each way the X clipboard allows, on its own
// connection, while ours serves in the event loop. Prints each request with what it gave and
// what was counted; fails (status 1) when a count is wrong.
#include <QApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/clipboard.h"
#include "platform/qt/event_loop.h"

// Xlib last: its macros (None, Bool, Status) clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

struct Request {
  const char* name;
  std::vector<const char*> targets;  // more than one: asked for together (MULTIPLE)
};

// Each answer that carries the text is a fetch; nothing else is.
const Request kRequests[] = {
    {"the list of types", {"TARGETS"}},
    {"the time of ownership", {"TIMESTAMP"}},
    {"the mark for clipboard managers", {"x-kde-passwordManagerHint"}},
    {"a type it does not offer", {"image/png"}},
    {"types and time together", {"TARGETS", "TIMESTAMP"}},
    {"the text as UTF8_STRING", {"UTF8_STRING"}},
    {"the text as STRING", {"STRING"}},
    {"the text as TEXT", {"TEXT"}},
    {"the text as text/plain", {"text/plain"}},
    {"the text as text/plain;charset=utf-8", {"text/plain;charset=utf-8"}},
    {"types and the text together", {"TARGETS", "UTF8_STRING"}},
    {"the text twice together", {"UTF8_STRING", "STRING"}},
};

constexpr char kText[] = "fetched";

uint64_t TextsIn(const std::string& answer) {
  uint64_t count = 0;
  for (size_t at = answer.find(kText); at != std::string::npos; at = answer.find(kText, at + 1)) {
    ++count;
  }
  return count;
}

// Another program's connection, asking for the clipboard as a requestor does.
class Requestor {
 public:
  Requestor()
      : display_(XOpenDisplay(nullptr)),
        window_(XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0)),
        answers_(ConnectionNumber(display_), QSocketNotifier::Read) {}
  ~Requestor() { XCloseDisplay(display_); }

  // What the answer's properties held, one per target ("refused" for none), or "no answer".
  std::string Ask(const std::vector<const char*>& targets) {
    const Atom property = XInternAtom(display_, "PROBE_ANSWER", False);
    std::vector<Atom> props;
    Atom target = XInternAtom(display_, targets.front(), False);
    if (targets.size() > 1) {
      std::vector<Atom> pairs;
      for (size_t i = 0; i < targets.size(); ++i) {
        props.push_back(XInternAtom(display_, ("PROBE_" + std::to_string(i)).c_str(), False));
        pairs.push_back(XInternAtom(display_, targets[i], False));
        pairs.push_back(props.back());
      }
      XChangeProperty(display_, window_, property, XInternAtom(display_, "ATOM_PAIR", False), 32,
                      PropModeReplace, reinterpret_cast<unsigned char*>(pairs.data()),
                      static_cast<int>(pairs.size()));
      target = XInternAtom(display_, "MULTIPLE", False);
    } else {
      props.push_back(property);
    }
    XConvertSelection(display_, XInternAtom(display_, "CLIPBOARD", False), target, property,
                      window_, CurrentTime);
    XFlush(display_);
    std::optional<XSelectionEvent> answer;
    const auto answered = [&] {
      while (!answer && XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == SelectionNotify) answer = event.xselection;
      }
      return answer.has_value();
    };
    QEventLoop loop;
    QObject::connect(&answers_, &QSocketNotifier::activated, &loop, [&] {
      if (answered()) loop.quit();
    });
    if (!wl::qt::BlockUntil(loop, 2.0, answered)) return "no answer";
    if (answer->property == None) return "refused";
    std::string out;
    for (const Atom prop : props) {
      out += out.empty() ? "" : ", ";
      out += Value(prop);
    }
    return out;
  }

 private:
  std::string Value(Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, window_, property, 0, 1 << 16, True, AnyPropertyType, &type,
                       &format, &items, &after, &data);
    std::string value = type == None ? "refused" : format == 8 ? "'" : "atoms";
    if (format == 8 && data) value += std::string(reinterpret_cast<char*>(data), items) + "'";
    if (data) XFree(data);
    return value;
  }

  Display* display_;
  Window window_;
  QSocketNotifier answers_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  wl::qt::Clipboard clipboard;
  clipboard.SetTemporaryText(u"fetched");  // kText
  Requestor requestor;
  int failures = 0;
  uint64_t fetches = 0;
  for (const Request& request : kRequests) {
    const uint64_t before = clipboard.ReadCount().value_or(0);
    const std::string answer = requestor.Ask(request.targets);
    const uint64_t counted = clipboard.ReadCount().value_or(0) - before;
    const uint64_t expected = TextsIn(answer);
    fetches += expected;
    const bool right = counted == expected;
    std::printf("%s %s: gave %s, counted %llu read(s)\n", right ? "ok" : "WRONG", request.name,
                answer.c_str(), static_cast<unsigned long long>(counted));
    if (!right) ++failures;
  }
  if (fetches == 0) {
    std::puts("WRONG: no request got the text");
    ++failures;
  }
  return failures == 0 ? 0 : 1;
}
