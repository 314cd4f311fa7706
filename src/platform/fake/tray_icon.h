// The fake tray: the icon it shows with its tip, and the user's clicks on it.
#pragma once

#include <optional>
#include <string>

#include "platform/tray_icon.h"

namespace wl::fake {

class TrayIcon final : public wl::TrayIcon {
 public:
  void Add(const std::u16string& tip, Listener listener) override;
  void Remove() override;

  // The user double-clicks the icon or lets go of the right button over it.
  void Raise(TrayEvent event);

  std::optional<std::u16string> tip;  // the icon's tip while the tray shows it

 private:
  Listener listener_;
};

}  // namespace wl::fake
