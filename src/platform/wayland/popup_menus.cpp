#include "platform/wayland/popup_menus.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/backend.h"

// After Qt's headers: Xlib's macros (Status, Bool) would break them.
#include <X11/Xlib.h>

namespace wl::wayland {

std::optional<MenuChoice> PopupMenus::Popup(const Menu& menu) {
  const std::optional<Position> pointer = locator_.Locate();
  const QPoint where = pointer ? QPoint(pointer->x, pointer->y)
                               : QGuiApplication::primaryScreen()->geometry().center();
  const std::optional<MenuChoice> choice = menus_.PopupAt(menu, where);
  // The menu goes from XWayland to the compositor, our keys straight to the compositor: once
  // XWayland has handled the menu's removal, a round trip lets the compositor hand the focus
  // back before the keys come.
  if (auto* display = static_cast<Display*>(qt::ToolkitDisplay())) XSync(display, False);
  connection_.Roundtrip();
  return choice;
}

}  // namespace wl::wayland
