// What the Windows backend's facilities share: text at the API edge, the system's error
// texts, the program's icon, and a trace for failures that have nowhere else to go.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/text.h"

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

// To the system's ANSI code page; characters it lacks become '?' (no "best fit" look-alikes).
std::string ToAnsi(std::u16string_view text);

// The program's icon from its resources at one of the system's icon sizes (SM_CXICON,
// SM_CXSMICON), or the system's application icon. Shared: it lives as long as the process.
HICON LoadProgramIcon(int width, int height);

// For a failure that cannot be reported to the user: the debugger's output and the standard
// error stream, where there is one.
void Trace(std::u16string_view what);

// Runs work that the system's code called (a window procedure, the hook library's routine),
// through which no exception may unwind. The program guards its own work; whatever still
// escapes ends here, with a trace naming `what`.
template <class Work>
void ContainFailures(std::u16string_view what, Work&& work) noexcept {
  try {
    std::forward<Work>(work)();
  } catch (const std::exception& failure) {
    Trace(std::u16string(what) + u" failed: " + Utf16(failure.what()));
  } catch (...) {
    Trace(std::u16string(what) + u" failed with an unknown exception");
  }
}

}  // namespace wl::win32
