#include "platform/win32/hook_library.h"

#include "platform/failure.h"
#include "platform/text.h"
#include "platform/win32/messages.h"

namespace wl::win32 {
namespace {

constexpr char16_t kLibraryFile[] = u"dsmouse.dll";
constexpr int32_t kInstall = -1;
constexpr int32_t kRemove = 0;

// The library's callback carries no context pointer, so the listener of the one installed
// hook is kept here, and only here: set by Install, cleared by Remove.
const HookLibrary::Listener* hookListener = nullptr;

// The routine the library calls, with the signature of its ABI. Nothing may unwind into the
// library's code. The result is always 0.
int32_t DSMOUSE_CALL Notified(int32_t message, int32_t, int32_t, int32_t, int32_t) {
  const HookLibrary::Listener* listener = hookListener;
  if (listener && *listener) {
    ContainFailures(u"a mouse notification", [&] { (*listener)(MouseEventOf(message)); });
  }
  return 0;
}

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

HookLibrary::~HookLibrary() {
  Remove();
}

void HookLibrary::Load() {
  const std::u16string path = ProgramFolder() + kLibraryFile;
  // The altered search order lets the library's own imports be found beside it.
  HMODULE module = LoadLibraryExW(Wide(path), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    const DWORD error = GetLastError();
    throw Failure(FailureKind::HookLibraryUnusable,
                  u"Can't load the mouse-hook library " + path + u": " + SystemMessage(error));
  }
  SetMouseHookFn setMouseHook = nullptr;
  Resolve(module, "SetMouseHook", setMouseHook);
  if (!setMouseHook) {
    FreeLibrary(module);
    throw Failure(FailureKind::HookLibraryUnusable,
                  u"The mouse-hook library " + path + u" does not offer SetMouseHook");
  }
  module_ = module;
  setMouseHook_ = setMouseHook;
  Resolve(module, "SetDiscard", setDiscard_);
}

void HookLibrary::Install(Listener listener) {
  if (!module_) Load();
  Remove();
  listener_ = std::move(listener);
  hookListener = &listener_;
  setMouseHook_(kInstall, &Notified);
  installed_ = true;
}

void HookLibrary::SetDiscard(Discard setting) {
  if (setDiscard_) setDiscard_(static_cast<int32_t>(setting));
}

// The listener itself stays: the notification that chose the exit is still running it.
void HookLibrary::Remove() {
  if (!installed_) return;
  installed_ = false;
  setMouseHook_(kRemove, nullptr);
  if (hookListener == &listener_) hookListener = nullptr;
}

}  // namespace wl::win32
