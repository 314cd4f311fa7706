// The focused window on X11: its WM_CLASS, and the text selected in it, read from PRIMARY with
// a bounded request that is waited for in the event loop; its own selection where the program
// that owns PRIMARY is the one whose window gets the keys.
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
  std::optional<std::u16string> OwnSelection() override;

 private:
  std::optional<x11::FocusConnection::Answer> AskPrimary(x11::FocusConnection::Owner owner);

  x11::FocusConnection connection_;
};

}  // namespace wl::qt
