#include "platform/win32/hook_library.h"

#include "platform/failure.h"
#include "platform/text.h"
#include "platform/win32/win32.h"

namespace wl::win32 {
namespace {

constexpr char16_t kLibraryFile[] = u"dsmouse.dll";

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
  return FromWide(path.c_str(), slash == std::wstring::npos ? 0 : slash + 1);
}

template <class Fn>
void Resolve(HMODULE module, const char* name, Fn& function) {
  function = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

dsmouse::Functions HookLibrary::Load() {
  const std::u16string path = ProgramFolder() + kLibraryFile;
  // The altered search order lets the library's own imports be found beside it.
  HMODULE module = LoadLibraryExW(Wide(path), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    const DWORD error = GetLastError();
    throw Failure(FailureKind::HookLibraryUnusable,
                  u"Can't load the mouse-hook library " + path + u": " + SystemMessage(error));
  }
  dsmouse::Functions functions;
  Resolve(module, "SetMouseHook", functions.setMouseHook);
  Resolve(module, "SetDiscard", functions.setDiscard);
  if (!functions.setMouseHook) {
    FreeLibrary(module);
    throw Failure(FailureKind::HookLibraryUnusable,
                  u"The mouse-hook library " + path + u" does not offer SetMouseHook");
  }
  return functions;
}

void HookLibrary::Trace(const std::exception& failure) noexcept {
  const auto* ours = dynamic_cast<const Failure*>(&failure);
  win32::Trace(u"a mouse notification failed: " +
               (ours ? ours->Description() : Utf16(failure.what())));
}

}  // namespace wl::win32
