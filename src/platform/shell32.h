// The shell: the tray icon and opening documents. Both take ANSI data, as the shell reads it.
#pragma once

#include <array>
#include <cstdint>

namespace wl::shell32 {

inline constexpr uint32_t NIM_ADD = 0;
inline constexpr uint32_t NIM_DELETE = 2;
inline constexpr int32_t SW_SHOWNORMAL = 1;

// The 88-byte ANSI notify-icon record, little-endian, exactly as the shell reads it.
using NotifyIconRecord = std::array<uint8_t, 88>;

// The shell may write into the record; the result is a success flag.
bool Shell_NotifyIconA(uint32_t message, NotifyIconRecord& record);

// Null pointers stand for omitted texts (the default verb, no parameters, no directory).
// Returns a value greater than 32 on success.
intptr_t ShellExecuteA(uintptr_t hwnd, const char* operation, const char* file,
                       const char* parameters, const char* directory, int32_t showCmd);

}  // namespace wl::shell32
