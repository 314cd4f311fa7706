#include "platform/layout.h"

#include <algorithm>

namespace wl {

std::vector<const ControlDef*> FocusOrder(const FormLayout& layout) {
  std::vector<const ControlDef*> order;
  for (const auto& c : layout.controls) {
    if (c.kind == ControlKind::Button) order.push_back(&c);
  }
  std::sort(order.begin(), order.end(),
            [](const ControlDef* a, const ControlDef* b) { return a->tabIndex < b->tabIndex; });
  return order;
}

char16_t AccessKey(std::u16string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') {
      const char16_t key = caption[i + 1];
      return key >= u'A' && key <= u'Z' ? static_cast<char16_t>(key - u'A' + u'a') : key;
    }
    ++i;  // "&&": a literal "&"
  }
  return 0;
}

}  // namespace wl
