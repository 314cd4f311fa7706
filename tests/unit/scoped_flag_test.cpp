#include "platform/scoped_flag.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace wl {
namespace {

// A read of our own inside another one (a nested wait): the inner end must not clear the
// flag that the outer read still relies on.
TEST(ScopedFlagTest, NestedScopesPutBackWhatWasThere) {
  bool flag = false;
  {
    const ScopedFlag outer(flag);
    EXPECT_TRUE(flag);
    {
      const ScopedFlag inner(flag);
      EXPECT_TRUE(flag);
    }
    EXPECT_TRUE(flag);
  }
  EXPECT_FALSE(flag);
}

// A read that fails halfway must not leave every later read taken for our own.
TEST(ScopedFlagTest, AnExceptionLeavingTheScopeClearsTheFlag) {
  bool flag = false;
  EXPECT_THROW(
      {
        const ScopedFlag set(flag);
        throw std::runtime_error("the clipboard could not be opened");
      },
      std::runtime_error);
  EXPECT_FALSE(flag);
}

}  // namespace
}  // namespace wl
