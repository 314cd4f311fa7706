// Where the running Wordlark of a user's desktop listens for later starts: one socket per user
// and X display. Plain C++, without Qt, so that the unit tests reach it.
#pragma once

#include <string>

namespace wl::qt {

// The socket's path: in the user's runtime folder when there is one (only its owner enters
// it), else in /tmp under the user's number. The display's screen does not count (":0" and
// ":0.0" are one desktop); characters other than letters and digits become "-".
std::string InstanceAddress(const char* runtimeDir, const char* display, unsigned userId);

}  // namespace wl::qt
