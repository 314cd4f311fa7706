// The Linux desktop: Qt 6 on X11, with Xlib, XTest and XInput 2 for the keys and the
// selection. It owns the application first, so that nothing of Qt outlives it.
#pragma once

#include <memory>

#include "platform/desktop.h"
#include "platform/layout.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/event_loop.h"
#include "platform/qt/focus.h"
#include "platform/qt/hook_library.h"
#include "platform/qt/keyboard.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/popup_menus.h"
#include "platform/qt/shell.h"
#include "platform/qt/termination.h"
#include "platform/qt/tray_icon.h"
#include "platform/qt/window.h"

class QApplication;

namespace wl::qt {

// The application: an X11 client in every session, created only where an X display opens.
class Application {
 public:
  Application();  // throws Failure (DisplayUnavailable) when there is no X display
  ~Application();

 private:
  int argc_ = 1;
  char name_[9] = "wordlark";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};

// What both Linux desktops take from Qt: the help window, the boxes, the tray and the shell.
// The window is closed on a termination signal and at the end of the session.
class CommonFacilities {
 public:
  // The window is rendered from the layout, which must outlive the facilities.
  explicit CommonFacilities(const FormLayout& windowLayout);

  // All the facilities, with the desktop's own.
  wl::Desktop With(wl::EventLoop& loop, wl::PopupMenus& menus, wl::Keyboard& keyboard,
                   wl::Clipboard& clipboard, wl::Focus& focus, wl::HookLibrary& hook);

 private:
  Window window_;
  MessageBoxes boxes_;
  TrayIcon tray_;
  Shell shell_;
  Termination termination_;
};

class Desktop {
 public:
  // The window is rendered from the layout, which must outlive the desktop.
  explicit Desktop(const FormLayout& windowLayout);
  // Hands the clipboard to the desktop's clipboard manager before the application goes.
  ~Desktop();

  // Starts following the user's keys; throws Failure (DisplayUnavailable) when the X server
  // lacks XInput 2.2. The facilities work before it only to show a box.
  void WatchKeyboard() { keyboard_.Watch(); }

  wl::Desktop& Facilities() { return facilities_; }

 private:
  Application application_;
  Clipboard clipboard_;
  EventLoop loop_{clipboard_};
  CommonFacilities common_;
  PopupMenus menus_;
  Keyboard keyboard_;
  Focus focus_;
  HookLibrary hook_;
  wl::Desktop facilities_;
};

}  // namespace wl::qt
