#include "app/error_reporter.h"

#include "platform/failure.h"
#include "platform/locale.h"
#include "platform/text.h"

namespace wl {
namespace {

constexpr char16_t kCrLf[] = u"\r\n";
constexpr char16_t kTitle[] = u"Error";

std::u16string DescriptionOf(const std::exception& failure) {
  if (const auto* ours = dynamic_cast<const Failure*>(&failure)) return ours->Description();
  return Utf16(failure.what());
}

FailureKind KindOf(const std::exception& failure) {
  const auto* ours = dynamic_cast<const Failure*>(&failure);
  return ours ? ours->Kind() : FailureKind::General;
}

}  // namespace

ErrorReporter::ErrorReporter(MessageBoxes& boxes, std::u16string supportAddress)
    : boxes_(boxes), supportAddress_(std::move(supportAddress)) {}

ErrorReporter::Decision ErrorReporter::Report(const std::exception& failure) {
  const std::u16string description = DescriptionOf(failure);
  switch (KindOf(failure)) {
    case FailureKind::WordProcessorMissing:
      boxes_.Show(kWordMissingMessage, kTitle, BoxIcon::Exclamation);
      return Decision::Exit;
    case FailureKind::ThesaurusDataMissing:
    case FailureKind::ThesaurusDataDamaged:
    case FailureKind::HookLibraryUnusable:
    case FailureKind::DisplayUnavailable:
      // Paths and package names must stay exactly as they are typed.
      boxes_.Show(description, kTitle, BoxIcon::Exclamation);
      return Decision::GoOn;
    case FailureKind::General:
      break;
  }
  boxes_.Show(u"Oops! The following error occurred: " + std::u16string(kCrLf) +
                  locale::UpperCase(description) + kCrLf + kCrLf +
                  u"Please e-mail the capitalized error description above to " + supportAddress_ +
                  u" so I can fix it!",
              kTitle, BoxIcon::Exclamation);
  return Decision::GoOn;
}

}  // namespace wl
