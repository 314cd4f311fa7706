#include "platform/qt/shell.h"

#include <QProcess>
#include <cstdio>

#include "platform/qt/backend.h"

namespace wl::qt {

// The address goes as one argument, with no shell in between. A desktop without the handler
// is a desktop without a browser: nothing happens, as with no program for the address.
void Shell::Open(const std::u16string& address) {
  if (!QProcess::startDetached(u"xdg-open"_qs, {ToQString(address)})) {
    std::fputs("wordlark: xdg-open could not be started\n", stderr);
  }
}

}  // namespace wl::qt
