#include "platform/win32/shell.h"

#include "platform/win32/win32.h"

#include <shellapi.h>  // after windows.h

namespace wl::win32 {

// Whether the shell found a program for the address is not looked at: with no browser,
// nothing happens.
void Shell::Open(const std::u16string& address) {
  const std::string ansi = ToAnsi(address);
  ShellExecuteA(nullptr, nullptr, ansi.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace wl::win32
