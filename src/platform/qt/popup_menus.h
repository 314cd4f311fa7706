// Popup menus as Qt menus at the pointer.
#pragma once

#include <QPoint>

#include "platform/menu.h"

namespace wl::qt {

class PopupMenus final : public wl::PopupMenus {
 public:
  std::optional<MenuChoice> Popup(const Menu& menu) override;
  // At a given place on the screen (on Wayland the toolkit's pointer position is stale).
  std::optional<MenuChoice> PopupAt(const Menu& menu, QPoint where);
};

}  // namespace wl::qt
