#include "platform/fake/shell.h"

#include "platform/failure.h"

namespace wl::fake {

void Shell::Open(const std::u16string& address) {
  if (unreachable) throw Failure(*unreachable);
  opened.push_back(address);
}

}  // namespace wl::fake
