// What the Windows backend's facilities share: text at the API edge, the system's error
// texts, and the pieces that one facility starts for another.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace wl::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the wide API is UTF-16");

inline const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline std::u16string FromWide(const wchar_t* text, size_t length) {
  return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}

inline std::u16string FromWide(const wchar_t* text) {
  return text ? FromWide(text, wcslen(text)) : std::u16string();
}

// The system's text for an error code, without its line break; a text of our own where the
// system has none.
std::u16string SystemMessage(DWORD code);

// The hexadecimal form of a status code, "0x80040154".
std::u16string Hex(uint32_t code);

// Starts watching the keyboard for KeyPhysicallyDown (user32). Called once, at startup.
void StartKeyWatch();

// Gives the foreground back to the window that had it before a popup menu whose item was
// chosen, if that is still pending (toolkit). Keystrokes go to the foreground program.
void GiveForegroundBack();

}  // namespace wl::win32
