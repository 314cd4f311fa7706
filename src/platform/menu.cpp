#include "platform/menu.h"

namespace wl {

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
