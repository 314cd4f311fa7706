#include "platform/fake/fake_shell32.h"

#include "platform/failure.h"
#include "platform/fake/desktop.h"
#include "platform/fake/fake_toolkit.h"

namespace wl::fake {
namespace {
ResetRegistration reset([] { Shell() = ShellState{}; });

constexpr uint32_t kWmMouseMove = 0x200;

std::optional<std::string> Text(const char* p) {
  return p ? std::optional<std::string>(p) : std::nullopt;
}

void ThrowIfUnreachable() {
  if (Shell().unreachable) throw Failure(*Shell().unreachable);
}

uint32_t Field(const shell32::NotifyIconRecord& record, size_t offset) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
  return value;
}

TrayIcon IconOf(const shell32::NotifyIconRecord& record) {
  std::string tip;
  for (size_t i = 24; i < record.size() && record[i] != 0; ++i) tip.push_back(char(record[i]));
  return {Field(record, 4), Field(record, 8), Field(record, 16), tip};
}

bool SameIcon(const shell32::NotifyIconRecord& record) {
  return Shell().icon && Shell().icon->hWnd == Field(record, 4) &&
         Shell().icon->uID == Field(record, 8);
}

}  // namespace

ShellState& Shell() {
  static ShellState state;
  return state;
}

void TrayNotify(uint32_t mouseMessage) {
  if (!Shell().icon) throw Failure(u"fake shell: there is no tray icon to click");
  if (Shell().icon->uCallbackMessage != kWmMouseMove) {
    throw Failure(u"fake shell: the icon's callback is not a pointer move");
  }
  MouseMoveTo(static_cast<float>(mouseMessage & 0xFFFF) * Toolkit().twipsPerPixelX);
}

}  // namespace wl::fake

namespace wl::shell32 {

bool Shell_NotifyIconA(uint32_t message, NotifyIconRecord& record) {
  using fake::Shell;
  fake::ThrowIfUnreachable();
  fake::Record("Shell_NotifyIconA(" + std::to_string(message) + ")");
  Shell().notifyCalls.emplace_back(message, record);
  if (message == NIM_ADD) {
    if (!Shell().iconAccepted || fake::SameIcon(record)) return false;
    Shell().icon = fake::IconOf(record);
    return true;
  }
  if (message == NIM_DELETE && fake::SameIcon(record)) {
    Shell().icon.reset();
    return true;
  }
  return false;
}

intptr_t ShellExecuteA(uintptr_t hwnd, const char* operation, const char* file,
                       const char* parameters, const char* directory, int32_t showCmd) {
  fake::ThrowIfUnreachable();
  fake::Record("ShellExecuteA");
  fake::Shell().executeCalls.push_back({hwnd, fake::Text(operation), fake::Text(file),
                                        fake::Text(parameters), fake::Text(directory), showCmd});
  return fake::Shell().executeResult;
}

}  // namespace wl::shell32
