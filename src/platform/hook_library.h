// The mouse-hook library "dsmouse", loaded from the program's own folder: it reports the mouse
// events of every program and withholds the gesture's right-button clicks from them.
#pragma once

#include <cstdint>
#include <functional>

namespace wl {

enum class MouseEvent { RightButtonDown, RightButtonUp, Other };

// Whether Alt was held when the mouse event happened, as the library saw it then. A
// notification may be handled long after its event (inside the capture's wait, say), when the
// user has let go of Alt already. Unknown from a library that does not tell: the program then
// reads the keyboard as it handles the notification.
enum class AltAtEvent { Unknown, Up, Down };

struct MouseNotice {
  MouseEvent event = MouseEvent::Other;
  AltAtEvent alt = AltAtEvent::Unknown;
  bool operator==(const MouseNotice&) const = default;
};

// The library's discard setting: the program's statement of where a gesture stands.
enum class Discard : int32_t { AtRest = 0, DuringGesture = 12 };

class HookLibrary {
 public:
  virtual ~HookLibrary() = default;
  using Listener = std::function<void(MouseNotice)>;
  // Loads the library (once; it stays loaded to the end of the process) and installs the
  // hook; from then on each notification calls the listener, on the UI thread, also nested
  // inside the listener's own waits. A failure of the listener never unwinds into the
  // library. Throws Failure (HookLibraryUnusable) naming the library's path and the reason.
  virtual void Install(Listener listener) = 0;
  virtual void SetDiscard(Discard setting) = 0;  // nothing when the library never loaded
  virtual void Remove() = 0;                     // harmless when no hook is installed
};

}  // namespace wl
