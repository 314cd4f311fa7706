// Case mapping by Unicode's simple (one-to-one) mapping, as the system's upper-casing does:
// a text keeps its length. The ANSI code page is Windows-1252.
#include "platform/locale.h"

#include <QChar>

#include "platform/common/cp1252.h"
#include "platform/text.h"

namespace wl::locale {

std::u16string UpperCase(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t cp) { AppendUtf16(out, QChar::toUpper(cp)); });
  return out;
}

std::string ToAnsi(std::u16string_view text) {
  return cp1252::FromUtf16(text);
}
std::u16string FromAnsi(std::string_view bytes) {
  return cp1252::ToUtf16(bytes);
}

}  // namespace wl::locale
