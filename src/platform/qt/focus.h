// The focused window on X11: its WM_CLASS, and the text selected in it, read from PRIMARY with
// a bounded request that is waited for in the event loop.
#pragma once

#include <memory>

#include "platform/focus.h"
#include "platform/qt/x11_focus.h"

class QSocketNotifier;

namespace wl::qt {

// How long the owner of PRIMARY may take to answer.
inline constexpr double kSelectionRequestTimeout = 0.3;

class Focus final : public wl::Focus {
 public:
  Focus();
  ~Focus() override;

  std::vector<std::string> WindowClass() override;
  std::u16string SelectedText() override;

 private:
  x11::FocusConnection connection_;
};

}  // namespace wl::qt
