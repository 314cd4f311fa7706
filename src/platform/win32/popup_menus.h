// Popup menus at the pointer: TrackPopupMenuEx, owned by the help window (shown or not), with
// the foreground handed back afterwards (see Foreground).
#pragma once

#include "platform/menu.h"
#include "platform/win32/foreground.h"
#include "platform/win32/window.h"

namespace wl::win32 {

class PopupMenus final : public wl::PopupMenus {
 public:
  PopupMenus(Window& owner, Foreground& foreground) : owner_(owner), foreground_(foreground) {}

  std::optional<MenuChoice> Popup(const Menu& menu) override;

 private:
  Window& owner_;
  Foreground& foreground_;
};

}  // namespace wl::win32
