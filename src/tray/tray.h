// The tray icon and its menu: a double-click restores the help window, the right button's
// release opens the menu with "&Thesaurus", "&Help", "&Cancel" and "E&xit Wordlark".
#pragma once

#include <string>

#include "app/command_handler.h"
#include "app/failure_sink.h"
#include "platform/menu.h"
#include "platform/tray_icon.h"

namespace wl {

class Tray {
 public:
  Tray(TrayIcon& icon, PopupMenus& menus, CommandHandler& commands, FailureSink& failures);

  void Add(const std::u16string& tip);
  void Remove();
  static Menu MenuItems();

 private:
  void OnEvent(TrayEvent event);

  TrayIcon& icon_;
  PopupMenus& menus_;
  CommandHandler& commands_;
  FailureSink& failures_;
};

}  // namespace wl
