// The system's text conventions: case mapping and the ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace wl::locale {

// Every lower-case letter to its upper-case form by the system's Unicode case mapping.
std::u16string UpperCase(std::u16string_view text);

// To and from the system's ANSI code page; characters it lacks become '?'.
std::string ToAnsi(std::u16string_view text);
std::u16string FromAnsi(std::string_view bytes);

}  // namespace wl::locale
