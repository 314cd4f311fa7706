// A small helper of the backends, not a platform facility: sets a flag for the length of a
// scope and puts back what it was before, so that scopes nest (an inner one ending leaves the
// flag set for the outer one) and an exception leaving the scope clears it all the same.
#pragma once

#include <utility>

namespace wl {

class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag), outer_(std::exchange(flag, true)) {}
  ~ScopedFlag() { flag_ = outer_; }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

 private:
  bool& flag_;
  bool outer_;
};

}  // namespace wl
