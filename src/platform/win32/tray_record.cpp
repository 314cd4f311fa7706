#include "platform/win32/tray_record.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/win32/messages.h"

namespace wl::win32 {

// Character by character, so that the cut falls between two characters of the code page.
std::array<char, kTipBytes> TrayTip(std::u16string_view tip, const AnsiConverter& toAnsi) {
  std::string bytes;
  bool full = false;
  ForEachCodePoint(tip, [&](char32_t codePoint) {
    if (full) return;
    std::u16string character;
    AppendUtf16(character, codePoint);
    const std::string converted = toAnsi(character);
    full = bytes.size() + converted.size() > kTipBytes - 1;
    if (!full) bytes += converted;
  });
  std::array<char, kTipBytes> field{};
  std::copy(bytes.begin(), bytes.end(), field.begin());
  return field;
}

TrayRecord AddingRecord(uintptr_t window, uintptr_t icon, std::u16string_view tip,
                        const AnsiConverter& toAnsi) {
  return {.window = window,
          .id = kTrayIconId,
          .flags = kTrayMessageFlag | kTrayIconFlag | kTrayTipFlag,
          .callbackMessage = kTrayCallbackMessage,
          .icon = icon,
          .tip = TrayTip(tip, toAnsi)};
}

TrayRecord RemovingRecord(uintptr_t window) {
  return {.window = window, .id = kTrayIconId};
}

}  // namespace wl::win32
