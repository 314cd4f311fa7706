// Where a failure that escapes a piece of the program's work goes: the program reports it and
// decides what follows. Work guarded this way always returns normally.
#pragma once

#include <exception>
#include <utility>

namespace wl {

class FailureSink {
 public:
  virtual ~FailureSink() = default;
  virtual void Handle(const std::exception& failure) = 0;

  // Runs the work; a failure that escapes it is handled here and the caller goes on.
  template <class Work>
  void Guard(Work&& work) {
    try {
      std::forward<Work>(work)();
    } catch (const std::exception& failure) {
      Handle(failure);
    }
  }
};

}  // namespace wl
