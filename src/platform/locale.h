// The system's case mapping.
#pragma once

#include <string>
#include <string_view>

namespace wl::locale {

// Every lower-case letter to its upper-case form by the system's Unicode case mapping.
std::u16string UpperCase(std::u16string_view text);

}  // namespace wl::locale
