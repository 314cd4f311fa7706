// The facilities of the desktop the program runs on, each owned by the backend that the
// composition root (src/main) picked: the fake desktop of the unit tests, Qt on X11, Win32.
#pragma once

#include "platform/clipboard.h"
#include "platform/event_loop.h"
#include "platform/focus.h"
#include "platform/hook_library.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/tray_icon.h"
#include "platform/window.h"

namespace wl {

struct Desktop {
  EventLoop& loop;
  Window& window;
  PopupMenus& menus;
  MessageBoxes& boxes;
  TrayIcon& tray;
  Keyboard& keyboard;
  Clipboard& clipboard;
  Focus& focus;
  HookLibrary& hook;
  Shell& shell;
};

}  // namespace wl
