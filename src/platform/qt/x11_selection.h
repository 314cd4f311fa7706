// The CLIPBOARD selection on a private Xlib connection: its owner, and its text read straight
// from that owner (one request instead of Qt's two: it asks for the list of formats first).
// Plain interface: Xlib stays in x11_selection.cpp.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace wl::qt::x11 {

class SelectionReader {
 public:
  SelectionReader();  // without an X display it reads nothing
  ~SelectionReader();
  SelectionReader(const SelectionReader&) = delete;
  SelectionReader& operator=(const SelectionReader&) = delete;

  // The owner's text as UTF-8, or nothing when the owner does not give it that way within the
  // time limit (then the toolkit's own, slower, way is asked).
  std::optional<std::string> ClipboardUtf8(double timeoutSeconds);

  // The window that owns the CLIPBOARD selection now (0: none).
  unsigned long ClipboardOwner();

  struct Requestor;  // the connection and its atoms, in x11_selection.cpp

 private:
  std::unique_ptr<Requestor> r_;
};

}  // namespace wl::qt::x11
