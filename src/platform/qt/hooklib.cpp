// The hook library is loaded by its full path in the program's own folder: never through the
// search path, so no other library of that name can stand in for it.
#include "platform/hooklib.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/failure.h"
#include "platform/text.h"

namespace wl::hooklib {
namespace {

std::string ProgramFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) throw Failure(u"Can't find the program's own folder");
  std::string exe(path, static_cast<size_t>(n));
  return exe.substr(0, exe.rfind('/'));
}

template <class Fn>
Fn Resolve(void* handle, const char* symbol) {
  return reinterpret_cast<Fn>(dlsym(handle, symbol));
}

}  // namespace

Library Load(const std::string& name) {
  const std::string path = ProgramFolder() + "/lib" + name + ".so";
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    throw Failure(u"Can't load the mouse-hook library '" + Utf16(name) + u"' (" + Utf16(path) +
                  u"): " + Utf16(reason ? reason : "unknown reason"));
  }
  Library library;
  library.SetMouseHook = Resolve<SetMouseHookFn>(handle, "SetMouseHook");
  library.SetDiscard = Resolve<SetDiscardFn>(handle, "SetDiscard");
  library.SetMoveCallback = Resolve<SetMoveCallbackFn>(handle, "SetMoveCallback");
  library.AddMouseWindow = Resolve<AddMouseWindowFn>(handle, "AddMouseWindow");
  library.RemoveMouseWindow = Resolve<RemoveMouseWindowFn>(handle, "RemoveMouseWindow");
  return library;
}

}  // namespace wl::hooklib
