// Popup menus on Wayland: Qt's menus (on XWayland, where they open exactly where they are
// told), at the pointer's position as the overlay finds it; where it cannot, at the middle of
// the screen. A menu returns once the compositor has taken it away: the keyboard is then the
// program's again, and keys sent for the choice reach it.
#pragma once

#include "platform/qt/popup_menus.h"
#include "platform/wayland/pointer_locator.h"

namespace wl::wayland {

class PopupMenus final : public wl::PopupMenus {
 public:
  PopupMenus(Connection& connection, PointerLocator& locator)
      : connection_(connection), locator_(locator) {}
  std::optional<MenuChoice> Popup(const Menu& menu) override;

 private:
  Connection& connection_;
  PointerLocator& locator_;
  qt::PopupMenus menus_;
};

}  // namespace wl::wayland
