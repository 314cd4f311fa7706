// Popup menus as Qt menus at the pointer.
#pragma once

#include "platform/menu.h"

namespace wl::qt {

class PopupMenus final : public wl::PopupMenus {
 public:
  std::optional<MenuChoice> Popup(const Menu& menu) override;
};

}  // namespace wl::qt
