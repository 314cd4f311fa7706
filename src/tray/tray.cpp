#include "tray/tray.h"

namespace wl {

Tray::Tray(TrayIcon& icon, PopupMenus& menus, CommandHandler& commands, FailureSink& failures)
    : icon_(icon), menus_(menus), commands_(commands), failures_(failures) {}

Menu Tray::MenuItems() {
  return {
      {.caption = u"&Thesaurus", .command = Command::OpenThesaurus},
      {.caption = u"&Help", .command = Command::ShowHelp},
      MenuItem::Separator(),
      {.caption = u"&Cancel"},
      {.caption = u"E&xit Wordlark", .command = Command::Exit},
  };
}

void Tray::Add(const std::u16string& tip) {
  icon_.Add(tip, [this](TrayEvent event) { failures_.Guard([&] { OnEvent(event); }); });
}

void Tray::Remove() {
  icon_.Remove();
}

void Tray::OnEvent(TrayEvent event) {
  switch (event) {
    case TrayEvent::DoubleClick:
      commands_.Execute({Command::ShowHelp});
      break;
    case TrayEvent::RightButtonUp:
      if (auto choice = menus_.Popup(MenuItems())) commands_.Execute(*choice);
      break;
  }
}

}  // namespace wl
