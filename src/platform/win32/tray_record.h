// The tray icon's record as the shell takes it: the ANSI notify-icon record of the first
// version, whose tip is 64 bytes in the system's ANSI code page. Pure rules, no system calls,
// so that the unit tests check them on any platform; the backend copies the record into the
// system's structure field by field.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace wl::win32 {

inline constexpr size_t kTipBytes = 64;
inline constexpr uint32_t kTrayIconId = 1;
// The fields the shell reads: the callback message, the icon, the tip.
inline constexpr uint32_t kTrayMessageFlag = 1, kTrayIconFlag = 2, kTrayTipFlag = 4;

struct TrayRecord {
  uintptr_t window = 0;  // gets the callback message
  uint32_t id = 0;
  uint32_t flags = 0;
  uint32_t callbackMessage = 0;
  uintptr_t icon = 0;
  std::array<char, kTipBytes> tip{};
  bool operator==(const TrayRecord&) const = default;
};

// Text in the system's ANSI code page, characters it lacks as '?'.
using AnsiConverter = std::function<std::string(std::u16string_view)>;

// The tip in the code page, cut to 63 bytes after a whole character (a character of two
// bytes is never split), then zeros: the last byte is always one.
std::array<char, kTipBytes> TrayTip(std::u16string_view tip, const AnsiConverter& toAnsi);

// The record that adds the icon: its window, icon and tip, with the tray's callback message.
TrayRecord AddingRecord(uintptr_t window, uintptr_t icon, std::u16string_view tip,
                        const AnsiConverter& toAnsi);
// The record that removes it again: the same window and id.
TrayRecord RemovingRecord(uintptr_t window);

}  // namespace wl::win32
