// Case mapping by the C library's Unicode tables; the ANSI code page is Windows-1252.
#include <locale.h>
#include <clocale>
#include <cwctype>

#include "platform/common/cp1252.h"
#include "platform/locale.h"

namespace wl::locale {

std::u16string UpperCase(std::u16string_view text) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  std::u16string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    const bool pair = cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() &&
                      text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    if (pair) cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    const char32_t upper = utf8 ? static_cast<char32_t>(towupper_l(static_cast<wint_t>(cp), utf8))
                                : static_cast<char32_t>(towupper(static_cast<wint_t>(cp)));
    if (upper >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((upper - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((upper - 0x10000) & 0x3FF)));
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
