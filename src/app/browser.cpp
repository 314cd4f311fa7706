#include "app/browser.h"

#include "platform/failure.h"
#include "platform/text.h"

#ifndef WORDLARK_CONTACT_URL
#error "WORDLARK_CONTACT_URL is set by the build"
#endif

namespace wl::modBrowser {

const std::u16string& ContactUrl() {
  static const std::u16string url = Utf16(WORDLARK_CONTACT_URL);
  return url;
}

void OpenUrl(std::u16string) {
  throw Failure(u"Opening addresses is not built yet");
}

}  // namespace wl::modBrowser
