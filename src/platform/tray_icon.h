// The program's icon in the desktop's notification area.
#pragma once

#include <functional>
#include <string>

namespace wl {

enum class TrayEvent {
  DoubleClick,    // the left button, twice
  RightButtonUp,  // the right button let go over the icon
};

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  using Listener = std::function<void(TrayEvent)>;
  // Shows the program's icon with the tip; its events go to the listener, on the UI thread.
  // A tray that refuses the icon goes unreported.
  virtual void Add(const std::u16string& tip, Listener listener) = 0;
  // Harmless when there is no icon.
  virtual void Remove() = 0;
};

}  // namespace wl
