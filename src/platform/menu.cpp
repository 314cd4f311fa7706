#include "platform/menu.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/text.h"

namespace wl {

Menu::Menu(std::string name, std::u16string caption, std::vector<MenuItem> items)
    : name_(std::move(name)), caption_(std::move(caption)), items_(std::move(items)) {}

std::vector<MenuItem>::iterator Menu::Find(const MenuItemId& id) {
  return std::find_if(items_.begin(), items_.end(), [&](const MenuItem& m) { return m.id == id; });
}

std::vector<MenuItem>::const_iterator Menu::Find(const MenuItemId& id) const {
  return std::find_if(items_.begin(), items_.end(), [&](const MenuItem& m) { return m.id == id; });
}

bool Menu::Has(const MenuItemId& id) const {
  return Find(id) != items_.end();
}

MenuItem& Menu::Item(const MenuItemId& id) {
  auto it = Find(id);
  if (it == items_.end()) {
    throw Failure(u"Control array element '" + Utf16(id.name) + u"(" +
                  Utf16(std::to_string(id.index)) + u")' doesn't exist");
  }
  return *it;
}

const MenuItem& Menu::Item(const MenuItemId& id) const {
  return const_cast<Menu*>(this)->Item(id);
}

int16_t Menu::UpperBound(const std::string& array) const {
  int16_t bound = kNotAnArray;
  for (const auto& item : items_) {
    if (item.id.name == array) bound = std::max(bound, item.id.index);
  }
  if (bound == kNotAnArray) throw Failure(u"Menu item array '" + Utf16(array) + u"' doesn't exist");
  return bound;
}

MenuItem& Menu::LoadElement(const std::string& array, int16_t index) {
  if (index < 1) throw Failure(u"Invalid menu item array index");
  const MenuItem& templ = Item({array, 0});
  MenuItem element{{array, index}, templ.caption, false, templ.enabled};
  // Place it after the highest element below it, so elements stand in index order. Elements
  // are mostly created in ascending order: searching from the end finds the place at once.
  auto after = items_.rbegin();
  for (; after != items_.rend(); ++after) {
    if (after->id.name != array) continue;
    if (after->id.index == index) throw Failure(u"Object already loaded");
    if (after->id.index < index) break;
  }
  return *items_.insert(after.base(), std::move(element));
}

void Menu::UnloadElement(const std::string& array, int16_t index) {
  if (index == 0) throw Failure(u"Can't unload the template element of a menu item array");
  auto it = Find({array, index});
  if (it == items_.end()) throw Failure(u"Control array element doesn't exist");
  items_.erase(it);
}

std::u16string EscapeAmpersands(std::u16string_view text) {
  std::u16string out;
  for (char16_t c : text) {
    out.push_back(c);
    if (c == u'&') out.push_back(u'&');
  }
  return out;
}

std::u16string UnescapeAmpersands(std::u16string_view caption) {
  std::u16string out;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != u'&') {
      out.push_back(caption[i]);
    } else if (i + 1 < caption.size()) {
      out.push_back(caption[++i]);  // "&&" is a literal "&"; "&x" marks x as the access key
    }
  }
  return out;
}

}  // namespace wl
