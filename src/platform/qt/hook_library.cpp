#include "platform/qt/hook_library.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/failure.h"
#include "platform/text.h"

namespace wl::qt {
namespace {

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

}  // namespace

dsmouse::Functions HookLibrary::Load() {
  const std::string path = ProgramFolder() + "/libdsmouse.so";
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    LibraryUnusable(u"Can't load the mouse-hook library 'dsmouse' (" + Utf16(path) + u"): " +
                    Utf16(reason ? reason : "unknown reason"));
  }
  dsmouse::Functions functions{
      .setMouseHook = reinterpret_cast<SetMouseHookFn>(dlsym(handle, "SetMouseHook")),
      .setDiscard = reinterpret_cast<SetDiscardFn>(dlsym(handle, "SetDiscard"))};
  if (!functions.setMouseHook) {
    LibraryUnusable(u"The mouse-hook library 'dsmouse' (" + Utf16(path) +
                    u") does not offer SetMouseHook");
  }
  return functions;
}

}  // namespace wl::qt
