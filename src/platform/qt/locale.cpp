// Case mapping by Unicode's simple (one-to-one) mapping, as the system's upper-casing does:
// a text keeps its length. The ANSI code page is Windows-1252.
#include "platform/locale.h"

#include <QChar>

#include "platform/common/cp1252.h"

namespace wl::locale {

std::u16string UpperCase(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1])) {
      cp = QChar::surrogateToUcs4(static_cast<char16_t>(cp), text[++i]);
    }
    const char32_t upper = QChar::toUpper(cp);
    if (QChar::requiresSurrogates(upper)) {
      out.push_back(QChar::highSurrogate(upper));
      out.push_back(QChar::lowSurrogate(upper));
    } else {
      out.push_back(static_cast<char16_t>(upper));
    }
  }
  return out;
}

std::string ToAnsi(std::u16string_view text) {
  return cp1252::FromUtf16(text);
}
std::u16string FromAnsi(std::string_view bytes) {
  return cp1252::ToUtf16(bytes);
}

}  // namespace wl::locale
