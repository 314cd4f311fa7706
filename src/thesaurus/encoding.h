// The character encodings that thesaurus and dictionary files declare, to and from UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wl::thesaurus {

class Encoding {
 public:
  // The encoding a file names ("UTF-8", "ISO8859-1", "KOI8-R", "windows-1251", ...), compared
  // without regard to case, '-' and '_'; nullopt when it is not one we can read.
  static std::optional<Encoding> Named(std::string_view name);
  static Encoding Utf8();

  // False when the bytes are not valid in this encoding; `out` then holds what came before.
  bool Decode(std::string_view bytes, std::u16string& out) const;
  // nullopt when the text holds a character the encoding lacks.
  std::optional<std::string> Encode(std::u16string_view text) const;

  bool IsUtf8() const { return upperHalf_ == nullptr; }
  bool operator==(const Encoding& other) const { return upperHalf_ == other.upperHalf_; }

 private:
  explicit Encoding(const char16_t* upperHalf) : upperHalf_(upperHalf) {}
  const char16_t* upperHalf_;  // null: UTF-8
};

// UTF-8 for names the system gives us (paths, environment); invalid bytes become U+FFFD.
std::u16string FromUtf8Lenient(std::string_view bytes);

}  // namespace wl::thesaurus
