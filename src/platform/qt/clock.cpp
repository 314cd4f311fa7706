#include "platform/clock.h"

#include <chrono>

namespace wl::clock {

double Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace wl::clock
