#include "platform/win32/foreground.h"

#include <utility>

namespace wl::win32 {
namespace {

// Another program's window activates itself on its own thread, after our call has returned,
// and the keyboard focus follows as that thread goes on. A message sent there comes back only
// once that thread has caught up; two of them, a moment apart, see the activation and what it
// set off through, so that what we do next (a keystroke, showing our window) is not
// overtaken by it. (Under Wine the second matters: the window system's focus change arrives
// late there, and the program then resynchronises its modifier keys, our Ctrl included.)
constexpr UINT kCatchUpTimeoutMs = 250;
constexpr DWORD kFocusSettleMs = 10;

void CatchUp(HWND window) {
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kCatchUpTimeoutMs,
                      nullptr);
}

}  // namespace

void Foreground::GiveTo(HWND window) {
  if (!window || !IsWindow(window)) return;
  SetForegroundWindow(window);
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return;
  CatchUp(window);
  Sleep(kFocusSettleMs);
  CatchUp(window);
}

void Foreground::GiveBack() {
  GiveTo(std::exchange(toGiveBack_, nullptr));
}

}  // namespace wl::win32
