#include "platform/qt/popup_menus.h"

#include <QCursor>
#include <QMenu>
#include <map>

#include "platform/qt/backend.h"

namespace wl::qt {

std::optional<MenuChoice> PopupMenus::Popup(const Menu& menu) {
  return PopupAt(menu, QCursor::pos());
}

std::optional<MenuChoice> PopupMenus::PopupAt(const Menu& menu, QPoint where) {
  QMenu popup;
  popup.setSeparatorsCollapsible(false);
  std::map<const QAction*, MenuChoice> choices;
  for (const MenuItem& item : menu) {
    if (item.separator) {
      popup.addSeparator();
      continue;
    }
    QAction* action = popup.addAction(ToQString(item.caption));  // "&" marks, "&&" shows "&"
    action->setEnabled(item.enabled);
    choices.emplace(action, MenuChoice{item.command, item.index});
  }
  const QAction* chosen = popup.exec(where);
  const auto it = choices.find(chosen);
  if (it == choices.end()) return std::nullopt;
  return it->second;
}

}  // namespace wl::qt
