#include "dsmouse/binding.h"

#include <cstdio>

#include "platform/failure.h"
#include "platform/text.h"

namespace wl::dsmouse {
namespace {

constexpr int32_t kInstall = -1;
constexpr int32_t kRemove = 0;
constexpr int32_t kRightButtonDown = 0x0204;
constexpr int32_t kRightButtonUp = 0x0205;

// The library's routine takes no context pointer: the one hook installed in the process
// reaches its binding through this pointer, set while the hook is installed.
Binding* installed = nullptr;

}  // namespace

namespace {

MouseEvent EventOf(int32_t message) {
  switch (message) {
    case kRightButtonDown:
      return MouseEvent::RightButtonDown;
    case kRightButtonUp:
      return MouseEvent::RightButtonUp;
    default:
      return MouseEvent::Other;
  }
}

AltAtEvent AltOf(int32_t keys) {
  if (!(keys & DSMOUSE_KEYS_KNOWN)) return AltAtEvent::Unknown;
  return keys & DSMOUSE_ALT_DOWN ? AltAtEvent::Down : AltAtEvent::Up;
}

}  // namespace

MouseNotice NoticeOf(int32_t message, int32_t keys) {
  return {EventOf(message), AltOf(keys)};
}

Binding::~Binding() {
  Remove();
}

void Binding::Install(Listener listener) {
  if (!functions_) functions_ = Load();
  Remove();
  listener_ = std::move(listener);
  installed = this;
  functions_->setMouseHook(kInstall, &OnNotification);
}

void Binding::SetDiscard(Discard setting) {
  if (functions_ && functions_->setDiscard) functions_->setDiscard(static_cast<int32_t>(setting));
}

// Harmless when no hook is installed. The listener itself stays: the notification that chose
// the exit may still be running it.
void Binding::Remove() {
  if (installed != this) return;
  installed = nullptr;
  functions_->setMouseHook(kRemove, nullptr);
}

void Binding::Trace(const std::exception& failure) noexcept {
  const auto* ours = dynamic_cast<const Failure*>(&failure);
  std::fprintf(stderr, "wordlark: a mouse notification failed: %s\n",
               ours ? Utf8(ours->Description()).c_str() : failure.what());
}

int32_t DSMOUSE_CALL Binding::OnNotification(int32_t message, int32_t, int32_t, int32_t keys,
                                             int32_t) noexcept {
  Binding* binding = installed;
  if (!binding || !binding->listener_) return 0;
  try {
    const Listener listener = binding->listener_;  // the listener may remove the hook
    listener(NoticeOf(message, keys));
  } catch (const std::exception& failure) {
    binding->Trace(failure);
  } catch (...) {
    std::fputs("wordlark: a mouse notification failed with an unknown exception\n", stderr);
  }
  return 0;
}

}  // namespace wl::dsmouse
