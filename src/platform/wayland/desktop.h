// The Linux desktop in a Wayland session of the wlroots family (and KDE): the windows, menus,
// boxes, tray and shell stay Qt on XWayland, where they work and open where they are told;
// the gesture, the pointer's position, the clipboard and the keys come from our own Wayland
// client, so that the gesture reaches native Wayland programs as well as X11 ones.
#pragma once

#include <memory>

#include "platform/desktop.h"
#include "platform/layout.h"
#include "platform/qt/desktop.h"
#include "platform/wayland/clipboard.h"
#include "platform/wayland/connection.h"
#include "platform/wayland/event_loop.h"
#include "platform/wayland/focus.h"
#include "platform/wayland/gesture_source.h"
#include "platform/wayland/keyboard.h"
#include "platform/wayland/pointer_locator.h"
#include "platform/wayland/popup_menus.h"

namespace wl::wayland {

class Desktop {
 public:
  // The window is rendered from the layout, which must outlive the desktop. The connection is
  // made first (Connection's constructor tells whether the compositor has what the gesture
  // needs). Throws Failure (DisplayUnavailable) when there is no X display for the windows.
  Desktop(const FormLayout& windowLayout, std::unique_ptr<Connection> connection);

  // Nothing to follow: the binding tells of the gesture.
  void WatchKeyboard() {}
  // The compositor's binding ran `wordlark --gesture`.
  void TakeGesture() { gesture_.Trigger(); }

  wl::Desktop& Facilities() { return facilities_; }

 private:
  qt::Application application_;
  std::unique_ptr<Connection> connection_;
  Clipboard clipboard_{*connection_};
  EventLoop loop_{clipboard_};
  qt::CommonFacilities common_;
  PointerLocator locator_{*connection_};
  PopupMenus menus_{*connection_, locator_};
  Keyboard keyboard_{*connection_};
  Focus focus_{*connection_, clipboard_};
  GestureSource gesture_{keyboard_};
  wl::Desktop facilities_;
};

}  // namespace wl::wayland
