#include "platform/win32/message_boxes.h"

namespace wl::win32 {
namespace {

UINT IconStyle(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Exclamation:
      return MB_ICONEXCLAMATION;
    case BoxIcon::Information:
      return MB_ICONINFORMATION;
  }
  return 0;
}

}  // namespace

void MessageBoxes::Show(const std::u16string& text, const std::u16string& title, BoxIcon icon) {
  HWND owner = owner_ && owner_->IsOnScreen() ? owner_->Handle() : nullptr;
  MessageBoxW(owner, Wide(text), Wide(title), MB_OK | IconStyle(icon));
}

}  // namespace wl::win32
