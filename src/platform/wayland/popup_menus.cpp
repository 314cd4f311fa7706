#include "platform/wayland/popup_menus.h"

#include <QGuiApplication>
#include <QScreen>

namespace wl::wayland {

std::optional<MenuChoice> PopupMenus::Popup(const Menu& menu) {
  const std::optional<Position> pointer = locator_.Locate();
  const QPoint where = pointer ? QPoint(pointer->x, pointer->y)
                               : QGuiApplication::primaryScreen()->geometry().center();
  return menus_.PopupAt(menu, where);
}

}  // namespace wl::wayland
