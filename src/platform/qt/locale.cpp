// Case mapping by Unicode's simple (one-to-one) mapping, as the system's upper-casing does:
// a text keeps its length.
#include "platform/locale.h"

#include <QChar>

#include "platform/text.h"

namespace wl::locale {

std::u16string UpperCase(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t cp) { AppendUtf16(out, QChar::toUpper(cp)); });
  return out;
}

}  // namespace wl::locale
