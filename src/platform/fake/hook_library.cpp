#include "platform/fake/hook_library.h"

#include "platform/failure.h"

namespace wl::fake {

void HookLibrary::Install(Listener listener) {
  if (!present) {
    throw Failure(FailureKind::HookLibraryUnusable,
                  u"Can't load the mouse-hook library 'dsmouse' from the program's folder: "
                  u"file not found");
  }
  loaded_ = true;
  if (!hasSetMouseHook) {
    throw Failure(FailureKind::HookLibraryUnusable,
                  u"The mouse-hook library 'dsmouse' has no function SetMouseHook");
  }
  listener_ = std::move(listener);
}

void HookLibrary::SetDiscard(Discard setting) {
  if (!loaded_) return;
  discard = setting;
  discardCalls.push_back(setting);
}

// A copy of the listener runs: the program may remove the hook from inside it.
void HookLibrary::Deliver(MouseEvent event, std::optional<AltAtEvent> alt) {
  if (!listener_) return;
  if (!alt) {
    alt = !tellsKeys                     ? AltAtEvent::Unknown
          : keyboard_.IsDown(Key::Alt) ? AltAtEvent::Down
                                       : AltAtEvent::Up;
  }
  Listener listener = listener_;
  listener({event, *alt});
}

}  // namespace wl::fake
