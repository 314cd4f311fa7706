#include "platform/win32/focus.h"

#include "platform/text.h"
#include "platform/win32/win32.h"

namespace wl::win32 {

// The window that our keys will reach: the one that gets the foreground back from our menu,
// if that is still to happen.
std::vector<std::string> Focus::WindowClass() {
  foreground_.GiveBack();
  HWND window = GetForegroundWindow();
  wchar_t name[256];
  const int length = window ? GetClassNameW(window, name, 256) : 0;
  if (length <= 0) return {};
  return {Utf8(std::u16string_view(reinterpret_cast<const char16_t*>(name),
                                   static_cast<size_t>(length)))};
}

}  // namespace wl::win32
