#include "platform/fake/dialogs.h"

#include <algorithm>
#include <utility>

namespace wl::fake {
namespace {

bool Choosable(const Menu& menu, const MenuChoice& choice) {
  return std::any_of(menu.begin(), menu.end(), [&](const MenuItem& item) {
    return item.enabled && !item.separator && item.command == choice.command &&
           item.index == choice.index;
  });
}

}  // namespace

std::optional<MenuChoice> PopupMenus::Popup(const Menu& menu) {
  shown.push_back(menu);
  if (answers.empty()) return std::nullopt;
  MenuAnswer answer = std::move(answers.front());
  answers.pop_front();
  if (answer.whileOpen) answer.whileOpen();
  if (answer.choice && Choosable(menu, *answer.choice)) return answer.choice;
  return std::nullopt;
}

void MessageBoxes::Show(const std::u16string& text, const std::u16string& title, BoxIcon icon) {
  shown.push_back({text, title, icon});
  if (auto work = std::exchange(whileOpen, nullptr)) work();
}

}  // namespace wl::fake
