#include "app/browser.h"

#include "platform/locale.h"
#include "platform/shell32.h"
#include "platform/text.h"

#ifndef WORDLARK_CONTACT_URL
#error "WORDLARK_CONTACT_URL is set by the build"
#endif

namespace wl::modBrowser {

const std::u16string& ContactUrl() {
  static const std::u16string url = Utf16(WORDLARK_CONTACT_URL);
  return url;
}

// No owner window, the default verb, a normally shown window. Whether the shell found a
// program for the address is not looked at: with no browser, nothing happens.
void OpenUrl(std::u16string url) {
  const std::string ansi = locale::ToAnsi(url);
  shell32::ShellExecuteA(0, nullptr, ansi.c_str(), nullptr, nullptr, shell32::SW_SHOWNORMAL);
}

}  // namespace wl::modBrowser
