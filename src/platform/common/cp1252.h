// Windows-1252, the ANSI code page of Western systems: the conversion that backends without
// a system code page of their own use for the shell's ANSI records.
#pragma once

#include <string>
#include <string_view>

namespace wl::cp1252 {

std::string FromUtf16(std::u16string_view text);  // characters it lacks become '?'
std::u16string ToUtf16(std::string_view bytes);

}  // namespace wl::cp1252
