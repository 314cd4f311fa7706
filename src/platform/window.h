// The help window: the program's only window, rendered by the backend from its layout table.
#pragma once

#include <string>

#include "platform/command.h"

namespace wl {

// Why the window is asked to close.
enum class CloseReason {
  User,         // its close box, Close in its system menu, Alt+F4
  Program,      // the program closes it (Exit)
  SessionEnd,   // the user logs off or the system shuts down
  TaskManager,  // another program ends ours ("End task", SIGTERM, Ctrl+C in its terminal)
};

enum class WindowState { Normal, Minimized, Maximized };

// What the window reports to the program, on the UI thread.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  // The program decides: it may close the window (Window::Close) or keep it.
  virtual void CloseRequested(CloseReason reason) = 0;
  // After every change of the window's state, the first display included.
  virtual void StateChanged() = 0;
  // A click (or Enter, Escape, an access key) on a control that carries a command.
  virtual void Clicked(Command command) = 0;
};

class Window {
 public:
  virtual ~Window() = default;
  // Events go to `events` from now on (none before).
  virtual void Listen(WindowEvents& events) = 0;
  virtual void Show() = 0;  // modeless, no owner; the first show focuses the first control
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
  virtual void SetState(WindowState state) = 0;  // raises StateChanged
  virtual WindowState State() const = 0;
  virtual std::u16string Caption() const = 0;
  // Destroys the window; the event loop ends once the running handlers have returned.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

}  // namespace wl
