// Reading the CLIPBOARD selection's text straight from its owner, on a private Xlib
// connection: one request to the owner instead of Qt's two (it asks for the list of formats
// first). Plain interface: Xlib stays in x11_selection.cpp.
#pragma once

#include <optional>
#include <string>

namespace wl::qt::x11 {

// The owner's text as UTF-8, or nothing when the owner does not give it that way within the
// time limit (then the toolkit's own, slower, way is asked).
std::optional<std::string> ClipboardUtf8(double timeoutSeconds);

}  // namespace wl::qt::x11
