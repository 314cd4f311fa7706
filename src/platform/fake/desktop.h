// The scripted desktop of the unit tests: a log of every platform call in order, a clock
// that only moves when the test or an event pump moves it, and actions scheduled on that
// clock (a program that copies a little later, a notification during a menu).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wl::fake {

std::vector<std::string>& Log();
void Record(std::string entry);
// The log entries that start with prefix, in order.
std::vector<std::string> LogOf(const std::string& prefix);
size_t CountOf(const std::string& entry);

// The clock: seconds, as clock::Seconds reports them.
double Now();
void SetNow(double seconds);
// How far the clock moves at each event pump (the time one pump takes).
void SetSecondsPerPump(double seconds);
double SecondsPerPump();

// Runs action at the first event pump at or after `seconds` on the clock.
void At(double seconds, std::function<void()> action);
void After(double delay, std::function<void()> action);
// One event pump: moves the clock, then runs the actions that are due.
void Pump();

// Resets every fake facility, the log and the clock (registered by each facility).
void ResetAll();
struct ResetRegistration {
  explicit ResetRegistration(std::function<void()> reset);
};

}  // namespace wl::fake
