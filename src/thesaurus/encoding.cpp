#include "thesaurus/encoding.h"

#include "platform/text.h"
#include "thesaurus/encoding_tables.h"

namespace wl::thesaurus {
namespace {

// "iso-8859_1" and "ISO8859-1" name the same encoding.
std::string Loose(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == '-' || c == '_' || c == ' ') continue;
    out.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  return out;
}

}  // namespace

std::optional<Encoding> Encoding::Named(std::string_view name) {
  const std::string wanted = Loose(name);
  if (wanted == "UTF8") return Utf8();
  for (const SingleByteTable& table : SingleByteTables()) {
    for (std::string_view alias : table.names) {
      if (Loose(alias) == wanted) return Encoding(table.upperHalf);
    }
  }
  return std::nullopt;
}

Encoding Encoding::Utf8() {
  return Encoding(nullptr);
}

bool Encoding::Decode(std::string_view bytes, std::u16string& out) const {
  // No encoding takes fewer bytes than UTF-16 code units: write in place, then cut to size.
  const size_t start = out.size();
  out.resize(start + bytes.size());
  char16_t* next = out.data() + start;
  bool valid = true;
  for (size_t i = 0; i < bytes.size() && valid;) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) {
      *next++ = b;
      ++i;
    } else if (upperHalf_) {
      const char16_t unit = upperHalf_[b - 0x80];
      valid = unit != kUndefinedByte;
      if (valid) *next++ = unit;
      ++i;
    } else {
      const auto [cp, length] = DecodeUtf8(bytes, i);
      valid = length != 0;
      if (cp >= 0x10000) {
        *next++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
        *next++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      } else if (valid) {
        *next++ = static_cast<char16_t>(cp);
      }
      i += length;
    }
  }
  out.resize(static_cast<size_t>(next - out.data()));
  return valid;
}

std::optional<std::string> Encoding::Encode(std::u16string_view text) const {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0x80) {
      out.push_back(static_cast<char>(unit));
      continue;
    }
    if (upperHalf_) {
      size_t b = 0;
      while (b < 128 && upperHalf_[b] != unit) ++b;
      if (b == 128 || unit == kUndefinedByte) return std::nullopt;
      out.push_back(static_cast<char>(0x80 + b));
      continue;
    }
    if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      return std::nullopt;  // a lone surrogate has no UTF-8 form
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

std::u16string FromUtf8Lenient(std::string_view bytes) {
  return Utf16(bytes);
}

}  // namespace wl::thesaurus
