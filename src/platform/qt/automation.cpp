// Automation objects on Linux: the word processor's application is the embedded thesaurus.
#include "platform/automation.h"

#include "platform/failure.h"

namespace wl::automation {

std::shared_ptr<word::Application> CreateApplication(std::u16string_view) {
  throw Failure(kCantCreateObject);
}

}  // namespace wl::automation
