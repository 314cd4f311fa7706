// The texts set at build time: the support address and the contact page.
#include "app/program.h"
#include "platform/text.h"

#if !defined(WORDLARK_SUPPORT_ADDRESS) || !defined(WORDLARK_CONTACT_URL)
#error "WORDLARK_SUPPORT_ADDRESS and WORDLARK_CONTACT_URL are set by the build"
#endif

namespace wl {

ProgramTexts BuiltInTexts() {
  return {.supportAddress = Utf16(WORDLARK_SUPPORT_ADDRESS),
          .contactUrl = Utf16(WORDLARK_CONTACT_URL)};
}

}  // namespace wl
