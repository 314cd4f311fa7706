// The one failure type of the program: a failing call raises it with its kind and a description.
// Handlers at the event-dispatch boundary catch it and hand it to the error reporter, which
// decides by the kind how to tell the user.
#pragma once

#include <stdexcept>
#include <string>

namespace wl {

enum class FailureKind {
  General,               // an automation or program error: the general box, with the e-mail request
  WordProcessorMissing,  // the word processor's application object cannot be created
  ThesaurusDataMissing,  // no thesaurus file for the language (the user installs a package)
  ThesaurusDataDamaged,  // a thesaurus file that cannot be read or parsed (its path is named)
  HookLibraryUnusable,   // the mouse-hook library cannot be loaded or lacks its functions
  DisplayUnavailable,    // no display to run on, or one without what the program needs
};

class Failure : public std::runtime_error {
 public:
  explicit Failure(std::u16string description)
      : Failure(FailureKind::General, std::move(description)) {}
  Failure(FailureKind kind, std::u16string description)
      : std::runtime_error("wordlark failure"), kind_(kind), description_(std::move(description)) {}

  FailureKind Kind() const { return kind_; }
  const std::u16string& Description() const { return description_; }

 private:
  FailureKind kind_;
  std::u16string description_;
};

}  // namespace wl
