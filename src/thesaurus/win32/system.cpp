#include <windows.h>

#include "platform/text.h"
#include "thesaurus/system.h"

namespace wl::thesaurus {

// The library opens a UTF-8 path with the extended-length prefix through the wide calls
// (cmake/hunspell.cmake makes sure of that for mingw). The prefix takes the path as it is:
// absolute, with backslashes only.
std::string HunspellPath(const std::string& utf8) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(FilePath(utf8), error);
  if (error) return utf8;
  std::string full = Utf8Path(path.make_preferred());
  if (full.starts_with("\\\\?\\")) return full;
  if (full.starts_with("\\\\")) return "\\\\?\\UNC\\" + full.substr(2);
  return "\\\\?\\" + full;
}

// The invariant locale's mapping is the simple one of Unicode.
char32_t MapCase(char32_t codePoint, bool upper) {
  std::u16string in;
  AppendUtf16(in, codePoint);
  wchar_t out[4] = {};
  const int length =
      LCMapStringEx(LOCALE_NAME_INVARIANT, upper ? LCMAP_UPPERCASE : LCMAP_LOWERCASE,
                    reinterpret_cast<const wchar_t*>(in.data()), static_cast<int>(in.size()), out,
                    4, nullptr, nullptr, 0);
  if (length != static_cast<int>(in.size())) return codePoint;
  char32_t mapped = codePoint;
  ForEachCodePoint(std::u16string_view(reinterpret_cast<const char16_t*>(out), length),
                   [&](char32_t cp) { mapped = cp; });
  return mapped;
}

}  // namespace wl::thesaurus
