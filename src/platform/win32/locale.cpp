// Case mapping by the user's locale (the simple mapping, as file names and comparisons use it).
#include <vector>

#include "platform/locale.h"
#include "platform/win32/win32.h"

namespace wl::locale {

std::u16string UpperCase(std::u16string_view text) {
  if (text.empty()) return {};
  const auto* in = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  const int needed = LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_UPPERCASE, in, length, nullptr,
                                   0, nullptr, nullptr, 0);
  std::vector<wchar_t> out(needed > 0 ? needed : 0);
  if (needed <= 0 || LCMapStringEx(LOCALE_NAME_USER_DEFAULT, LCMAP_UPPERCASE, in, length,
                                   out.data(), needed, nullptr, nullptr, 0) != needed) {
    // The locale cannot map it: the system's own per-character upper-casing still can.
    std::u16string copy(text);
    CharUpperBuffW(reinterpret_cast<wchar_t*>(copy.data()), static_cast<DWORD>(copy.size()));
    return copy;
  }
  return win32::FromWide(out.data(), out.size());
}

}  // namespace wl::locale
