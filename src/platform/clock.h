// The clock of the program's waits: monotonic seconds, unaffected by midnight or by changes
// of the wall clock.
#pragma once

namespace wl::clock {

double Seconds();

}  // namespace wl::clock
