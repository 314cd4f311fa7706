// The UI thread's event loop, its clock, and the waits of the program. Every wait blocks in
// the loop (events go on being handled, nested notifications included) and never spins.
#pragma once

#include <cstdint>

namespace wl {

class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Runs events until the window is closed; returns the process's exit code.
  virtual int Run() = 0;
  // Monotonic seconds, unaffected by midnight or by changes of the wall clock.
  virtual double Now() = 0;
  // Handles the events already waiting, then returns at once.
  virtual void ProcessPendingEvents() = 0;
  // Handles events for about `seconds` (the caller reads the clock to decide whether it has
  // waited long enough; an early return is allowed).
  virtual void WaitFor(double seconds) = 0;
  // Handles events until the clipboard's change count differs from `since` or `seconds` have
  // passed; returns whether it changed.
  virtual bool WaitForClipboardChange(uint64_t since, double seconds) = 0;
  // Handles events until the clipboard's read count (Clipboard::ReadCount) differs from
  // `since`, someone writes the clipboard, or `seconds` have passed; returns whether it was
  // read. Where reads are not counted, it only waits.
  virtual bool WaitForClipboardRead(uint64_t since, double seconds) {
    (void)since;
    WaitFor(seconds);
    return false;
  }
};

}  // namespace wl
