#include "thesaurus/word_text.h"

#include "platform/text.h"
#include "thesaurus/system.h"

namespace wl::thesaurus {
namespace {

char16_t MapAscii(char16_t c, bool upper) {
  if (upper) return c >= 'a' && c <= 'z' ? static_cast<char16_t>(c - 32) : c;
  return c >= 'A' && c <= 'Z' ? static_cast<char16_t>(c + 32) : c;
}

std::u16string Mapped(std::u16string_view text, bool upper) {
  // ASCII, nearly every text looked up, skips the library's tables.
  std::u16string out(text);
  size_t i = 0;
  while (i < out.size() && out[i] < 0x80) {
    out[i] = MapAscii(out[i], upper);
    ++i;
  }
  if (i == out.size()) return out;
  out.resize(i);
  ForEachCodePoint(text.substr(i), [&](char32_t cp) {
    if (cp < 0x80) {
      out.push_back(MapAscii(static_cast<char16_t>(cp), upper));
    } else {
      AppendUtf16(out, MapCase(cp, upper));
    }
  });
  return out;
}

}  // namespace

bool IsWhiteSpace(char16_t c) {
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

std::u16string CollapseWhiteSpace(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size());
  bool pendingSpace = false;
  for (char16_t c : text) {
    if (IsWhiteSpace(c)) {
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out.push_back(u' ');
    pendingSpace = false;
    out.push_back(c);
  }
  return out;
}

std::u16string LowerCase(std::u16string_view text) {
  return Mapped(text, false);
}
std::u16string UpperCase(std::u16string_view text) {
  return Mapped(text, true);
}

CasePattern PatternOf(std::u16string_view word) {
  int upper = 0;
  int lower = 0;
  bool firstIsUpper = false;
  bool seenLetter = false;
  ForEachCodePoint(word, [&](char32_t cp) {
    const bool isUpper = MapCase(cp, false) != cp;
    const bool isLower = MapCase(cp, true) != cp;
    if (!isUpper && !isLower) return;
    if (!seenLetter) firstIsUpper = isUpper;
    seenLetter = true;
    upper += isUpper;
    lower += isLower;
  });
  if (upper >= 2 && lower == 0) return CasePattern::Upper;
  if (firstIsUpper) return CasePattern::Capitalized;
  return CasePattern::AsStored;
}

std::u16string InPattern(std::u16string_view text, CasePattern pattern) {
  switch (pattern) {
    case CasePattern::AsStored:
      return std::u16string(text);
    case CasePattern::Upper:
      return UpperCase(text);
    case CasePattern::Capitalized: {
      if (text.empty()) return {};
      const size_t first = IsHighSurrogate(text[0]) && text.size() > 1 ? 2 : 1;
      return UpperCase(text.substr(0, first)) + std::u16string(text.substr(first));
    }
  }
  return std::u16string(text);
}

}  // namespace wl::thesaurus
