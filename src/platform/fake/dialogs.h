// The fake popup menus and message boxes: scripted answers, and a record of each as shown.
// Work given for while one is open runs inside it, as nested events would.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/message_box.h"

namespace wl::fake {

struct MenuAnswer {
  std::optional<MenuChoice> choice;  // nothing: closed without a choice
  std::function<void()> whileOpen;

  static MenuAnswer Choose(Command command, int index = 0, std::function<void()> whileOpen = {}) {
    return {MenuChoice{command, index}, std::move(whileOpen)};
  }
  static MenuAnswer Cancel(std::function<void()> whileOpen = {}) {
    return {std::nullopt, std::move(whileOpen)};
  }
};

class PopupMenus final : public wl::PopupMenus {
 public:
  // A choice that the menu has no enabled item for closes it without a choice.
  std::optional<MenuChoice> Popup(const Menu& menu) override;

  std::deque<MenuAnswer> answers;  // one per popup, in order; none left: closed without a choice
  std::vector<Menu> shown;         // each menu as it stood when it popped up
};

struct BoxShown {
  std::u16string text;
  std::u16string title;
  BoxIcon icon;
};

class MessageBoxes final : public wl::MessageBoxes {
 public:
  void Show(const std::u16string& text, const std::u16string& title, BoxIcon icon) override;

  std::vector<BoxShown> shown;
  std::function<void()> whileOpen;  // runs inside the next box, once
};

}  // namespace wl::fake
