// Automation objects on Linux: the word processor's application is the embedded thesaurus,
// whose dialog is a Qt window.
#include "platform/automation.h"

#include "platform/failure.h"
#include "platform/qt/thesaurus_dialog.h"
#include "thesaurus/application.h"
#include "word/word_instance.h"

namespace wl::automation {

std::shared_ptr<word::Application> CreateApplication(std::u16string_view classId) {
  if (classId != modWord::kWordApplicationClass) throw Failure(kCantCreateObject);
  return thesaurus::CreateApplication(qt::MakeThesaurusDialog);
}

}  // namespace wl::automation
