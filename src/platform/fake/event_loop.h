// The fake desktop's clock and event loop. The clock moves only while the program waits: a
// wait jumps it to the next scheduled action, or to the wait's end when none comes first, and
// runs what is due. So a test of a 0.2 s pause takes a few steps, and a test makes things
// happen during a wait (a copy a little later, a nested notification) by scheduling them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "platform/event_loop.h"

namespace wl::fake {

class Clipboard;

class Clock {
 public:
  double Now() const { return now_; }
  // Runs the action at the first wait or event pump at or after `seconds`.
  void At(double seconds, std::function<void()> action);
  void After(double delay, std::function<void()> action);
  // Runs the actions due by now, earliest first (in the order scheduled at equal times). An
  // action may schedule more or wait itself, nested.
  void RunDue();
  // Moves to the next action's time, or to `limit` when none comes before it; never back.
  void AdvanceToward(double limit);
  // Time passes with the program idle: every action due meanwhile runs.
  void Pass(double seconds);

 private:
  double now_ = 1000.0;
  std::multimap<double, std::function<void()>> due_;
};

class EventLoop final : public wl::EventLoop {
 public:
  EventLoop(Clock& clock, Clipboard& clipboard);

  // Runs what is due and returns 0 at once: the program stays open and the test drives it.
  int Run() override;
  double Now() override;
  void ProcessPendingEvents() override;  // what is due now; the clock stays
  // One step: to the next action or to the end of the wait, whichever comes first.
  void WaitFor(double seconds) override;
  bool WaitForClipboardChange(uint64_t since, double seconds) override;
  bool WaitForClipboardRead(uint64_t since, double seconds) override;

 private:
  Clock& clock_;
  Clipboard& clipboard_;
};

}  // namespace wl::fake
