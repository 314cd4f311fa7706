// The error reporter: the program's only way of telling the user about a failure. It shows
// the box that the failure's kind calls for and tells the program what follows.
#pragma once

#include <exception>
#include <string>

#include "platform/message_box.h"

namespace wl {

inline constexpr char16_t kWordMissingMessage[] =
    u"Sorry, but you must have Microsoft Word installed to use Wordlark.";

class ErrorReporter {
 public:
  enum class Decision { GoOn, Exit };

  ErrorReporter(MessageBoxes& boxes, std::u16string supportAddress);

  // Problems of the user's own machine (missing or damaged data, the hook library, the
  // display) get a plain box with the description as it must be typed; the word processor's
  // absence gets its own box and ends the program; any other failure gets the general box,
  // its description upper-cased, with the request to e-mail it.
  Decision Report(const std::exception& failure);

 private:
  MessageBoxes& boxes_;
  std::u16string supportAddress_;
};

}  // namespace wl
