#include "platform/win32/messages.h"

namespace wl::win32 {
namespace {

constexpr uint32_t kLeftButtonDoubleClick = 0x0203;  // WM_LBUTTONDBLCLK
constexpr uint32_t kRightButtonUp = 0x0205;          // WM_RBUTTONUP

}  // namespace

std::optional<TrayEvent> TrayEventOf(uint32_t mouseMessage) {
  switch (mouseMessage) {
    case kLeftButtonDoubleClick:
      return TrayEvent::DoubleClick;
    case kRightButtonUp:
      return TrayEvent::RightButtonUp;
    default:
      return std::nullopt;
  }
}

}  // namespace wl::win32
