// Opening an address with the program that the desktop associates with it.
#pragma once

#include <string>

namespace wl {

class Shell {
 public:
  virtual ~Shell() = default;
  // Whether a program was found for the address is not reported: with no browser, nothing
  // happens. Throws Failure only when the desktop's shell cannot be reached at all.
  virtual void Open(const std::u16string& address) = 0;
};

}  // namespace wl
