// The one failure type of the program: a failing call raises it with a description text.
// Only the trapping procedures and the event dispatch catch it.
#pragma once

#include <stdexcept>
#include <string>

namespace wl {

class Failure : public std::runtime_error {
 public:
  explicit Failure(std::u16string description)
      : std::runtime_error("wordlark failure"), description_(std::move(description)) {}
  const std::u16string& Description() const { return description_; }

 private:
  std::u16string description_;
};

}  // namespace wl
