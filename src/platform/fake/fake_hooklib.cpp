#include "platform/fake/fake_hooklib.h"

#include <string>

#include "platform/failure.h"
#include "platform/fake/desktop.h"
#include "platform/hooklib.h"
#include "platform/text.h"

namespace wl::fake {
namespace {

ResetRegistration reset([] { HookLibrary() = HookLibraryState{}; });

int32_t DSMOUSE_CALL FakeSetMouseHook(int32_t flag, DsMouseProc proc) {
  Record("SetMouseHook(" + std::to_string(flag) + (proc ? ",proc)" : ",null)"));
  HookLibrary().installed = flag != 0 ? proc : nullptr;
  return 1;
}

int32_t DSMOUSE_CALL FakeSetDiscard(int32_t setting) {
  Record("SetDiscard(" + std::to_string(setting) + ")");
  HookLibrary().discard = setting;
  HookLibrary().discardCalls.push_back(setting);
  return 1;
}

int32_t DSMOUSE_CALL FakeSetMoveCallback(int32_t, DsMouseProc) {
  Record("SetMoveCallback");
  return 1;
}

int32_t DSMOUSE_CALL FakeAddMouseWindow(int32_t) {
  Record("AddMouseWindow");
  return 1;
}

int32_t DSMOUSE_CALL FakeRemoveMouseWindow(int32_t) {
  Record("RemoveMouseWindow");
  return 1;
}

}  // namespace

HookLibraryState& HookLibrary() {
  static HookLibraryState state;
  return state;
}

int32_t DeliverMouse(int32_t message) {
  if (!HookLibrary().installed) return 0;
  return HookLibrary().installed(message, 0, 0, 0, 0);
}

}  // namespace wl::fake

namespace wl::hooklib {

Library Load(const std::string& name) {
  fake::Record("LoadLibrary(" + name + ")");
  if (!fake::HookLibrary().present) {
    throw Failure(u"Can't load the mouse-hook library '" + Utf16(name) +
                  u"' from the program's folder: file not found");
  }
  Library library;
  if (fake::HookLibrary().hasSetMouseHook) library.SetMouseHook = fake::FakeSetMouseHook;
  library.SetDiscard = fake::FakeSetDiscard;
  library.SetMoveCallback = fake::FakeSetMoveCallback;
  library.AddMouseWindow = fake::FakeAddMouseWindow;
  library.RemoveMouseWindow = fake::FakeRemoveMouseWindow;
  return library;
}

}  // namespace wl::hooklib
