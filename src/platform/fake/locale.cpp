// Case mapping by the C library's Unicode tables.
#include "platform/locale.h"

#include <locale.h>

#include <cwctype>

#include "platform/text.h"

namespace wl::locale {

std::u16string UpperCase(std::u16string_view text) {
  static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  std::u16string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t cp) {
    const auto c = static_cast<wint_t>(cp);
    AppendUtf16(out, static_cast<char32_t>(utf8 ? towupper_l(c, utf8) : towupper(c)));
  });
  return out;
}

}  // namespace wl::locale
