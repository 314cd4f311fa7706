// Popup menus as data, and showing them. The program builds a Menu each time it pops one up;
// the backend renders it at the pointer and returns the item the user chose.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command.h"

namespace wl {

struct MenuItem {
  std::u16string caption{};  // "&" marks the access key, "&&" is a literal "&"
  Command command = Command::None;
  int index = 0;  // which one, for commands that stand for one of several (PasteSynonym)
  bool enabled = true;
  bool separator = false;

  static MenuItem Separator() { return {.separator = true}; }
};

using Menu = std::vector<MenuItem>;

struct MenuChoice {
  Command command = Command::None;
  int index = 0;
  bool operator==(const MenuChoice&) const = default;
};

class PopupMenus {
 public:
  virtual ~PopupMenus() = default;
  // Shows the menu at the pointer and returns the chosen item, or nothing when the menu was
  // closed without a choice. Events go on being handled while it is open.
  virtual std::optional<MenuChoice> Popup(const Menu& menu) = 0;
};

// Captions show "&" as an access-key marker; these keep a text literal and get it back.
std::u16string EscapeAmpersands(std::u16string_view text);
std::u16string UnescapeAmpersands(std::u16string_view caption);

}  // namespace wl
