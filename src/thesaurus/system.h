// What the thesaurus needs of the system it runs on, one implementation per system
// (posix/system.cpp, win32/system.cpp). Paths are UTF-8 throughout the thesaurus; they become
// the system's own form here, wide on Windows.
#pragma once

#include <filesystem>
#include <string>

namespace wl::thesaurus {

// A UTF-8 path as the standard library opens it.
inline std::filesystem::path FilePath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// And back.
inline std::string Utf8Path(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The path as hunspell's library opens it: narrow paths are the system's code page on
// Windows, which cannot name every file.
std::string HunspellPath(const std::string& utf8);

// A code point's simple upper- or lower-case mapping by Unicode, whatever the user's locale;
// the code point itself when it has none.
char32_t MapCase(char32_t codePoint, bool upper);

}  // namespace wl::thesaurus
