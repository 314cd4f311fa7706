// The scripted desktop of the unit tests: one fake per facility, owned here, and the program's
// view of them as a wl::Desktop. Each test builds a fresh one and a fresh program over it.
#pragma once

#include "platform/desktop.h"
#include "platform/fake/clipboard.h"
#include "platform/fake/dialogs.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/foreground.h"
#include "platform/fake/hook_library.h"
#include "platform/fake/keyboard.h"
#include "platform/fake/shell.h"
#include "platform/fake/tray_icon.h"
#include "platform/fake/window.h"

namespace wl::fake {

class Desktop {
 public:
  explicit Desktop(const FormLayout& window);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  wl::Desktop& Facilities() { return facilities_; }

  Clock clock;
  Clipboard clipboard;
  Keyboard keyboard;
  Foreground foreground{clock, clipboard, keyboard};
  EventLoop loop{clock, clipboard};
  Window window;
  PopupMenus menus;
  MessageBoxes boxes;
  TrayIcon tray;
  HookLibrary hook{keyboard};
  Shell shell;

 private:
  wl::Desktop facilities_;
};

}  // namespace wl::fake
