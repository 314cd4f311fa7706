// The window that has the keyboard focus: the one our keys reach and whose selection the
// gesture replaces.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wl {

class Focus {
 public:
  virtual ~Focus() = default;
  // The names of its window class (X11: the two strings of WM_CLASS; Windows: the class
  // name), empty when no window has the focus or it has no class.
  virtual std::vector<std::string> WindowClass() = 0;
  // The text selected in it, where the desktop keeps the selection apart from the clipboard
  // (X11: the PRIMARY selection); empty when nothing is selected or the desktop has no such
  // selection. Bounded like every read from another program.
  virtual std::u16string SelectedText() = 0;
  // The text selected in the focused program, read without a key, where the desktop shows that
  // selection to be that program's own (X11: PRIMARY owned by the focused window's client;
  // Wayland: a primary selection offered while that program was the active one); nothing where
  // it cannot tell, or where the owner did not answer. Bounded like every read.
  virtual std::optional<std::u16string> OwnSelection() { return std::nullopt; }
};

}  // namespace wl
