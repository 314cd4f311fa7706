#include "platform/fake/fake_shell32.h"

#include "platform/failure.h"
#include "platform/fake/desktop.h"

namespace wl::fake {
namespace {
ResetRegistration reset([] { Shell() = ShellState{}; });

std::optional<std::string> Text(const char* p) {
  return p ? std::optional<std::string>(p) : std::nullopt;
}

void ThrowIfUnreachable() {
  if (Shell().unreachable) throw Failure(*Shell().unreachable);
}
}  // namespace

ShellState& Shell() {
  static ShellState state;
  return state;
}

}  // namespace wl::fake

namespace wl::shell32 {

bool Shell_NotifyIconA(uint32_t message, NotifyIconRecord& record) {
  fake::ThrowIfUnreachable();
  fake::Record("Shell_NotifyIconA(" + std::to_string(message) + ")");
  fake::Shell().notifyCalls.emplace_back(message, record);
  return fake::Shell().iconAccepted;
}

intptr_t ShellExecuteA(uintptr_t hwnd, const char* operation, const char* file,
                       const char* parameters, const char* directory, int32_t showCmd) {
  fake::ThrowIfUnreachable();
  fake::Record("ShellExecuteA");
  fake::Shell().executeCalls.push_back({hwnd, fake::Text(operation), fake::Text(file),
                                        fake::Text(parameters), fake::Text(directory), showCmd});
  return 42;
}

}  // namespace wl::shell32
