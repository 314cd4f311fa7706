#include "platform/win32/popup_menus.h"

#include <memory>
#include <type_traits>

namespace wl::win32 {
namespace {

using MenuHandle = std::unique_ptr<std::remove_pointer_t<HMENU>, decltype(&DestroyMenu)>;

// Item n of the menu has the command identifier n + 1 (0 is "nothing chosen").
MenuHandle Build(const Menu& menu) {
  MenuHandle popup(CreatePopupMenu(), &DestroyMenu);
  for (size_t i = 0; i < menu.size(); ++i) {
    const MenuItem& item = menu[i];
    if (item.separator) {
      AppendMenuW(popup.get(), MF_SEPARATOR, 0, nullptr);
    } else {
      AppendMenuW(popup.get(), MF_STRING | (item.enabled ? 0 : MF_GRAYED), i + 1,
                  Wide(item.caption));
    }
  }
  return popup;
}

}  // namespace

std::optional<MenuChoice> PopupMenus::Popup(const Menu& menu) {
  const MenuHandle popup = Build(menu);
  POINT at;
  GetCursorPos(&at);
  foreground_.GiveBack();  // still pending from a menu before: settle it first
  HWND previous = GetForegroundWindow();
  HWND owner = owner_.Handle();
  SetForegroundWindow(owner);
  const UINT chosen =
      TrackPopupMenuEx(popup.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                       at.x, at.y, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);  // the menu then closes at once when the owner is left
  if (previous == owner || !IsWindow(previous)) previous = nullptr;
  if (chosen == 0 || chosen > menu.size()) {
    Foreground::GiveTo(previous);
    return std::nullopt;
  }
  // The chosen item's handler runs first, with the foreground still ours: a dialog it opens
  // can come to the front. The window gets it back before our next keystroke or pump.
  foreground_.GiveBackLater(previous);
  const MenuItem& item = menu[chosen - 1];
  return MenuChoice{item.command, item.index};
}

}  // namespace wl::win32
