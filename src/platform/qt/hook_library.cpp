#include "platform/qt/hook_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "platform/failure.h"
#include "platform/text.h"

namespace wl::qt {
namespace {

constexpr int32_t kInstall = -1;
constexpr int32_t kRemove = 0;
constexpr int32_t WM_RBUTTONDOWN = 0x204;
constexpr int32_t WM_RBUTTONUP = 0x205;

// The library's routine takes no context pointer: the one hook installed in this process
// reaches its object through this pointer, set while the hook is installed.
HookLibrary* installed = nullptr;

[[noreturn]] void LibraryUnusable(const std::u16string& description) {
  throw Failure(FailureKind::HookLibraryUnusable, description);
}

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) LibraryUnusable(u"Can't find the program's own folder");
  std::string exe(path, static_cast<size_t>(n));
  return exe.substr(0, exe.rfind('/'));
}

MouseEvent ToMouseEvent(int32_t message) {
  switch (message) {
    case WM_RBUTTONDOWN:
      return MouseEvent::RightButtonDown;
    case WM_RBUTTONUP:
      return MouseEvent::RightButtonUp;
    default:
      return MouseEvent::Other;
  }
}

}  // namespace

HookLibrary::~HookLibrary() {
  Remove();
}

// The library is loaded at the first install and stays loaded to the end of the process: a
// notification still under way at the exit makes its last call into it after the unload.
void HookLibrary::Load() {
  if (loaded_) return;
  const std::string path = ProgramFolder() + "/libdsmouse.so";
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    LibraryUnusable(u"Can't load the mouse-hook library 'dsmouse' (" + Utf16(path) + u"): " +
                    Utf16(reason ? reason : "unknown reason"));
  }
  setMouseHook_ = reinterpret_cast<SetMouseHookFn>(dlsym(handle, "SetMouseHook"));
  setDiscard_ = reinterpret_cast<SetDiscardFn>(dlsym(handle, "SetDiscard"));
  path_ = path;
  loaded_ = true;
}

void HookLibrary::Install(Listener listener) {
  Load();
  if (!setMouseHook_) {
    LibraryUnusable(u"The mouse-hook library 'dsmouse' (" + Utf16(path_) +
                    u") does not offer SetMouseHook");
  }
  listener_ = std::move(listener);
  installed = this;
  setMouseHook_(kInstall, &OnNotification);
}

void HookLibrary::SetDiscard(Discard setting) {
  if (setDiscard_) setDiscard_(static_cast<int32_t>(setting));
}

// Harmless when the library never loaded: then no hook was installed.
void HookLibrary::Remove() {
  if (installed != this) return;
  setMouseHook_(kRemove, nullptr);
  installed = nullptr;
  listener_ = nullptr;
}

// Nothing may unwind into the library's code: every failure ends here, with a trace.
int32_t DSMOUSE_CALL HookLibrary::OnNotification(int32_t message, int32_t, int32_t, int32_t,
                                                 int32_t) noexcept {
  try {
    if (installed && installed->listener_) {
      const Listener listener = installed->listener_;  // the listener may remove the hook
      listener(ToMouseEvent(message));
    }
  } catch (const Failure& failure) {
    std::fprintf(stderr, "wordlark: %s\n", Utf8(failure.Description()).c_str());
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "wordlark: %s\n", failure.what());
  } catch (...) {
    std::fprintf(stderr, "wordlark: an unknown failure in a mouse notification\n");
  }
  return 0;
}

}  // namespace wl::qt
