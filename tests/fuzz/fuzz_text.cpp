// The text conversions: bytes decoded in every encoding a thesaurus may declare and encoded
// back, which must give the same bytes; and the selection's white space, case and pattern.
#include <cstdlib>

#include "thesaurus/encoding.h"
#include "thesaurus/word_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wl::thesaurus;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const char* name :
       {"UTF-8", "ISO8859-1", "ISO8859-2", "ISO8859-5", "ISO8859-7", "ISO8859-15", "KOI8-R",
        "KOI8-U", "windows-1250", "windows-1251", "windows-1252", "windows-1257"}) {
    const Encoding encoding = *Encoding::Named(name);
    std::u16string text;
    if (encoding.Decode(bytes, text) && encoding.Encode(text) != std::string(bytes)) std::abort();
  }
  const std::u16string text = FromUtf8Lenient(bytes);
  const std::u16string collapsed = CollapseWhiteSpace(text);
  if (CollapseWhiteSpace(collapsed) != collapsed) std::abort();
  const std::u16string lower = LowerCase(collapsed);
  if (lower.size() != collapsed.size()) std::abort();  // case mapping keeps the length
  UpperCase(collapsed);
  InPattern(lower, PatternOf(collapsed));
  return 0;
}
