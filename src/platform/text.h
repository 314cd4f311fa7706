// UTF-8 <-> UTF-16 conversion for the core and the backends. Invalid input becomes U+FFFD;
// nothing is dropped silently and nothing reads past the end.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace wl {

std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);

// The pieces of the two conversions, for decoders of their own.
// One UTF-8 sequence at `i`: its code point and length, or length 0 when it is invalid.
std::pair<char32_t, size_t> DecodeUtf8(std::string_view in, size_t i);
void AppendUtf8(std::string& out, char32_t codePoint);
void AppendUtf16(std::u16string& out, char32_t codePoint);

inline bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
inline bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Calls visit(codePoint) for each character of UTF-16 text; a lone surrogate passes as itself.
template <typename Visit>
void ForEachCodePoint(std::u16string_view text, Visit visit) {
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (IsHighSurrogate(cp) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[++i] - 0xDC00);
    }
    visit(cp);
  }
}

}  // namespace wl
