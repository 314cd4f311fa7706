// The Windows desktop: every facility of the program over the Win32 API, built in the order
// they depend on one another, and handed to the program as a wl::Desktop.
#pragma once

#include "platform/desktop.h"
#include "platform/layout.h"
#include "platform/win32/clipboard.h"
#include "platform/win32/event_loop.h"
#include "platform/win32/focus.h"
#include "platform/win32/foreground.h"
#include "platform/win32/hook_library.h"
#include "platform/win32/keyboard.h"
#include "platform/win32/message_boxes.h"
#include "platform/win32/popup_menus.h"
#include "platform/win32/shell.h"
#include "platform/win32/tray_icon.h"
#include "platform/win32/window.h"

namespace wl::win32 {

class Desktop {
 public:
  // Creates the help window from its layout, hidden. Throws Failure when the system refuses
  // one of the facilities.
  explicit Desktop(const FormLayout& helpWindow);
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  wl::Desktop& Facilities() { return facilities_; }

 private:
  Foreground foreground_;
  Window window_;
  Clipboard clipboard_;  // before the loop, which waits for its reads
  EventLoop loop_;
  PopupMenus menus_;
  MessageBoxes boxes_;
  TrayIcon tray_;
  Keyboard keyboard_;
  Focus focus_;
  HookLibrary hook_;
  Shell shell_;
  wl::Desktop facilities_;
};

}  // namespace wl::win32
