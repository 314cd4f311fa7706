// Popup menus as data. The form's menus are tables of items; a menu item array (such as the
// synonym items) has a template element 0 and elements created and destroyed at run time.
// Every backend renders a Menu as it stands at the moment it pops up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wl {

inline constexpr int16_t kNotAnArray = -1;

struct MenuItemId {
  std::string name;             // "mnuTrayHelp", "mnuSyn"
  int16_t index = kNotAnArray;  // element index within a menu item array
  bool operator==(const MenuItemId&) const = default;
};

struct MenuItem {
  MenuItemId id;
  std::u16string caption;  // "&" marks the access key, "&&" is a literal "&", "-" a separator
  bool visible = true;
  bool enabled = true;

  bool IsSeparator() const { return caption == u"-"; }
};

class Menu {
 public:
  Menu(std::string name, std::u16string caption, std::vector<MenuItem> items);

  const std::string& Name() const { return name_; }
  const std::u16string& Caption() const { return caption_; }
  const std::vector<MenuItem>& Items() const { return items_; }

  // Throws wl::Failure when the item does not exist.
  MenuItem& Item(const MenuItemId& id);
  const MenuItem& Item(const MenuItemId& id) const;
  bool Has(const MenuItemId& id) const;

  // Menu item arrays. Load creates element `index` right after the element before it, hidden
  // and with the template's caption; Unload destroys it (element 0 cannot be destroyed).
  int16_t UpperBound(const std::string& array) const;
  MenuItem& LoadElement(const std::string& array, int16_t index);
  void UnloadElement(const std::string& array, int16_t index);

 private:
  std::vector<MenuItem>::iterator Find(const MenuItemId& id);
  std::vector<MenuItem>::const_iterator Find(const MenuItemId& id) const;

  std::string name_;
  std::u16string caption_;
  std::vector<MenuItem> items_;
};

// Captions show "&" as an access-key marker; these keep a text literal and get it back.
std::u16string EscapeAmpersands(std::u16string_view text);
std::u16string UnescapeAmpersands(std::u16string_view caption);

}  // namespace wl
