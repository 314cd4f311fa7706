#include "report/report.h"

#include "app/frm_help.h"
#include "platform/failure.h"
#include "platform/locale.h"
#include "platform/text.h"
#include "platform/toolkit.h"

#ifndef WORDLARK_SUPPORT_ADDRESS
#error "WORDLARK_SUPPORT_ADDRESS is set by the build"
#endif

namespace wl {
namespace {

constexpr char16_t kCrLf[] = u"\r\n";
constexpr char16_t kTitle[] = u"Error";

std::u16string GeneralMessage(const std::u16string& upperDescription) {
  return u"Oops! The following error occurred: " + std::u16string(kCrLf) + upperDescription +
         kCrLf + kCrLf + u"Please e-mail the capitalized error description above to " +
         SupportAddress() + u" so I can fix it!";
}

}  // namespace

const std::u16string& SupportAddress() {
  static const std::u16string address = Utf16(WORDLARK_SUPPORT_ADDRESS);
  return address;
}

std::u16string DescriptionOf(const std::exception& failure) {
  if (const auto* ours = dynamic_cast<const Failure*>(&failure)) return ours->Description();
  return Utf16(failure.what());
}

void ReportError(const std::u16string& description) {
  const std::u16string upper = locale::UpperCase(description);
  if (upper == kWordMissingDescription) {
    toolkit::MsgBox(kWordMissingMessage, vbExclamation, kTitle);
    frmHelp::Unload(kFormCode);
    return;
  }
  toolkit::MsgBox(GeneralMessage(upper), vbExclamation, kTitle);
}

}  // namespace wl
