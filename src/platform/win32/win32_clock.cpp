// The performance counter: monotonic, unaffected by midnight or by changes of the wall clock.
#include "platform/clock.h"
#include "platform/win32/win32.h"

namespace wl::clock {

double Seconds() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / frequency;
}

}  // namespace wl::clock
