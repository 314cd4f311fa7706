#include <locale.h>

#include <cwctype>

#include "thesaurus/system.h"

namespace wl::thesaurus {
namespace {

// The mapping of C.UTF-8 is Unicode's, whatever locale the program runs in.
locale_t UnicodeLocale() {
  static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return locale;
}

}  // namespace

std::string HunspellPath(const std::string& utf8) {
  return utf8;
}

char32_t MapCase(char32_t codePoint, bool upper) {
  const locale_t locale = UnicodeLocale();
  const auto c = static_cast<wint_t>(codePoint);
  if (locale) return static_cast<char32_t>(upper ? towupper_l(c, locale) : towlower_l(c, locale));
  return static_cast<char32_t>(upper ? towupper(c) : towlower(c));
}

}  // namespace wl::thesaurus
