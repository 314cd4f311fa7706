// The hook library is loaded by its full path in the program's own folder: never through
// the search path, where a planted copy could be found first.
#include "platform/failure.h"
#include "platform/hooklib.h"
#include "platform/text.h"
#include "platform/win32/win32.h"

namespace wl::hooklib {
namespace {

std::u16string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);  // a long path: try again with room for it
  }
  const size_t slash = path.find_last_of(L"\\/");
  return win32::FromWide(path.c_str(), slash == std::wstring::npos ? 0 : slash + 1);
}

template <class Fn>
void Resolve(HMODULE module, const char* name, Fn& function) {
  function = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

Library Load(const std::string& name) {
  const std::u16string path = ProgramFolder() + Utf16(name) + u".dll";
  // The altered search order lets the library's own imports be found beside it.
  HMODULE module = LoadLibraryExW(win32::Wide(path), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    const DWORD error = GetLastError();
    throw Failure(u"Can't load the mouse-hook library '" + Utf16(name) + u"' from " + path + u": " +
                  win32::SystemMessage(error));
  }
  Library library;
  Resolve(module, "SetMouseHook", library.SetMouseHook);
  Resolve(module, "SetDiscard", library.SetDiscard);
  Resolve(module, "SetMoveCallback", library.SetMoveCallback);
  Resolve(module, "AddMouseWindow", library.AddMouseWindow);
  Resolve(module, "RemoveMouseWindow", library.RemoveMouseWindow);
  return library;
}

}  // namespace wl::hooklib
