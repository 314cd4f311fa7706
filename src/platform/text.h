// UTF-8 <-> UTF-16 conversion for the core and the backends. Invalid input becomes U+FFFD;
// nothing is dropped silently and nothing reads past the end.
#pragma once

#include <string>
#include <string_view>

namespace wl {

std::u16string Utf16(std::string_view utf8);
std::string Utf8(std::u16string_view utf16);

}  // namespace wl
