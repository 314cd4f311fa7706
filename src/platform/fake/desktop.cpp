#include "platform/fake/desktop.h"

#include <algorithm>
#include <map>

#include "platform/clock.h"

namespace wl::fake {
namespace {

struct State {
  std::vector<std::string> log;
  double now = 1000.0;
  double perPump = 0.001;
  std::multimap<double, std::function<void()>> due;
};

State& S() {
  static State state;
  return state;
}

std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

std::vector<std::string>& Log() {
  return S().log;
}
void Record(std::string entry) {
  S().log.push_back(std::move(entry));
}

std::vector<std::string> LogOf(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : S().log) {
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  }
  return out;
}

size_t CountOf(const std::string& entry) {
  return static_cast<size_t>(std::count(S().log.begin(), S().log.end(), entry));
}

double Now() {
  return S().now;
}
void SetNow(double seconds) {
  S().now = seconds;
}
void SetSecondsPerPump(double seconds) {
  S().perPump = seconds;
}
double SecondsPerPump() {
  return S().perPump;
}

void At(double seconds, std::function<void()> action) {
  S().due.emplace(seconds, std::move(action));
}
void After(double delay, std::function<void()> action) {
  At(S().now + delay, std::move(action));
}

void Pump() {
  S().now += S().perPump;
  // An action may schedule or pump again (a nested notification): take one at a time.
  while (!S().due.empty() && S().due.begin()->first <= S().now) {
    auto action = std::move(S().due.begin()->second);
    S().due.erase(S().due.begin());
    action();
  }
}

void ResetAll() {
  S() = State{};
  for (auto& reset : Resets()) reset();
}

ResetRegistration::ResetRegistration(std::function<void()> reset) {
  Resets().push_back(std::move(reset));
}

}  // namespace wl::fake

namespace wl::clock {
double Seconds() {
  return fake::Now();
}
}  // namespace wl::clock
