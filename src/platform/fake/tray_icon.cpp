#include "platform/fake/tray_icon.h"

#include <stdexcept>

namespace wl::fake {

void TrayIcon::Add(const std::u16string& newTip, Listener listener) {
  tip = newTip;
  listener_ = std::move(listener);
}

void TrayIcon::Remove() {
  tip.reset();
  listener_ = nullptr;
}

// A copy of the listener runs: the program may remove the icon from inside it.
void TrayIcon::Raise(TrayEvent event) {
  if (!tip) throw std::logic_error("fake tray: there is no icon to click");
  Listener listener = listener_;
  listener(event);
}

}  // namespace wl::fake
