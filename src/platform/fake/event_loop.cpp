#include "platform/fake/event_loop.h"

#include <algorithm>

#include "platform/fake/clipboard.h"

namespace wl::fake {
namespace {

// A wait of no time, a negative one or NaN waits for nothing.
double Span(double seconds) {
  return seconds > 0 ? seconds : 0;
}

// Time passes while a program waits, however briefly it asked to: a wait that moved no clock
// would let a faulty loop of waits spin forever.
constexpr double kShortestWait = 1e-6;

}  // namespace

void Clock::At(double seconds, std::function<void()> action) {
  due_.emplace(seconds, std::move(action));
}

void Clock::After(double delay, std::function<void()> action) {
  At(now_ + delay, std::move(action));
}

// One at a time: an action may schedule or run others, nested.
void Clock::RunDue() {
  while (!due_.empty() && due_.begin()->first <= now_) {
    auto action = std::move(due_.begin()->second);
    due_.erase(due_.begin());
    action();
  }
}

void Clock::AdvanceToward(double limit) {
  const double next = due_.empty() ? limit : std::min(due_.begin()->first, limit);
  now_ = std::max(now_, next);
}

void Clock::Pass(double seconds) {
  const double end = now_ + Span(seconds);
  do {
    AdvanceToward(end);
    RunDue();
  } while (now_ < end);
}

EventLoop::EventLoop(Clock& clock, Clipboard& clipboard) : clock_(clock), clipboard_(clipboard) {}

int EventLoop::Run() {
  clock_.RunDue();
  return 0;
}

double EventLoop::Now() {
  return clock_.Now();
}

void EventLoop::ProcessPendingEvents() {
  clock_.RunDue();
}

void EventLoop::WaitFor(double seconds) {
  clock_.AdvanceToward(clock_.Now() + std::max(Span(seconds), kShortestWait));
  clock_.RunDue();
}

bool EventLoop::WaitForClipboardChange(uint64_t since, double seconds) {
  const double deadline = clock_.Now() + Span(seconds);
  while (clipboard_.ChangeCount() == since) {
    if (clock_.Now() >= deadline) return false;
    clock_.AdvanceToward(deadline);
    clock_.RunDue();
  }
  return true;
}

bool EventLoop::WaitForClipboardRead(uint64_t since, double seconds) {
  const double deadline = clock_.Now() + Span(seconds);
  const uint64_t changes = clipboard_.ChangeCount();
  const auto read = [&] { return clipboard_.ReadCount().value_or(since) != since; };
  while (!read() && clipboard_.ChangeCount() == changes) {
    if (clock_.Now() >= deadline) return false;
    clock_.AdvanceToward(deadline);
    clock_.RunDue();
  }
  return read();
}

}  // namespace wl::fake
