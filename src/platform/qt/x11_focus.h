// The X display and its input focus, which decides where synthesized keys go: the focused
// window, its class, and the text selected in it (PRIMARY). Plain interface: Xlib stays in
// x11_focus.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wl::qt::x11 {

// Whether the X display named by DISPLAY can be opened.
bool DisplayAvailable();

// The window that has the keyboard focus now, on the toolkit's display.
unsigned long FocusedWindow(void* display);

// Gives the focus back to a window that had it, if that window is still there.
void GiveFocusBack(void* display, unsigned long window);

// The focused window's class and the PRIMARY selection, on a private Xlib connection.
class FocusConnection {
 public:
  FocusConnection();  // without an X display it finds nothing
  ~FocusConnection();
  FocusConnection(const FocusConnection&) = delete;
  FocusConnection& operator=(const FocusConnection&) = delete;

  int Descriptor() const;  // -1 without a display

  // The two strings of WM_CLASS of the window that gets the keys (the focused window, or the
  // one under the pointer when the focus follows it), or of its nearest ancestor that has
  // them; empty when there is none.
  std::vector<std::string> FocusedClass();

  // Which owners of PRIMARY a request asks.
  enum class Owner { Anyone, KeyWindowsClient };
  // Asks the owner of PRIMARY for its text in UTF-8; false when nobody owns it, or with
  // KeyWindowsClient when the owner is another client than the one whose window gets the keys
  // (X clients own their windows by a part of the window's id).
  bool RequestPrimaryText(Owner owner = Owner::Anyone);

  struct Answer {
    bool whole = false;  // the owner gave the text in one piece (no refusal, no pieces)
    std::string text;    // when whole
  };
  // The answer to the last request once it has come, nothing while it is awaited. A text that
  // comes in pieces (far longer than any word) is not read.
  std::optional<Answer> TakePrimaryText();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wl::qt::x11
