#include "platform/win32/event_loop.h"

#include <cmath>

namespace wl::win32 {
namespace {

// Messages handled by each call of ProcessPendingEvents at most, so that a program flooding
// our queue cannot keep it from returning.
constexpr int kMaxMessagesPerPump = 1000;

double TicksPerSecond() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(frequency.QuadPart);
}

// A hidden message-only window whose only work is to be told of the clipboard's changes: the
// message wakes a wait, and the wait reads the change count.
HWND CreateClipboardListener() {
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  if (window && !AddClipboardFormatListener(window)) {
    // The wait then ends at its timeout and reads the change count there.
    Trace(u"no clipboard listener: " + SystemMessage(GetLastError()));
  }
  return window;
}

}  // namespace

EventLoop::EventLoop(Window& window, Foreground& foreground, Clipboard& clipboard)
    : window_(window),
      foreground_(foreground),
      clipboard_(clipboard),
      ticksPerSecond_(TicksPerSecond()),
      clipboardListener_(CreateClipboardListener()) {}

EventLoop::~EventLoop() {
  if (clipboardListener_) {
    RemoveClipboardFormatListener(clipboardListener_);
    DestroyWindow(clipboardListener_);
  }
}

double EventLoop::Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticksPerSecond_;
}

int EventLoop::Run() {
  MSG msg;
  while (window_.IsOpen() && !quitting_) {
    foreground_.GiveBack();  // a menu item's handler has run to its end
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) break;  // WM_QUIT, or a broken queue
    Deliver(msg);
  }
  return 0;
}

void EventLoop::ProcessPendingEvents() {
  foreground_.GiveBack();
  MSG msg;
  for (int handled = 0; handled < kMaxMessagesPerPump && !quitting_; ++handled) {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) break;
    if (msg.message == WM_QUIT) {
      quitting_ = true;
      break;
    }
    Deliver(msg);
  }
}

void EventLoop::WaitFor(double seconds) {
  const double deadline = Now() + seconds;
  ProcessPendingEvents();
  for (double left = deadline - Now(); left > 0 && !quitting_; left = deadline - Now()) {
    WaitForMessages(left);
    ProcessPendingEvents();
  }
}

bool EventLoop::WaitForClipboardChange(uint64_t since, double seconds) {
  const double deadline = Now() + seconds;
  for (;;) {
    ProcessPendingEvents();
    if (GetClipboardSequenceNumber() != since) return true;
    const double left = deadline - Now();
    if (left <= 0 || quitting_) return false;
    WaitForMessages(left);
  }
}

bool EventLoop::WaitForClipboardRead(uint64_t since, double seconds) {
  const double deadline = Now() + seconds;
  const DWORD changes = GetClipboardSequenceNumber();
  const auto read = [&] { return clipboard_.ReadCount().value_or(since) != since; };
  for (;;) {
    ProcessPendingEvents();
    if (read()) return true;
    if (GetClipboardSequenceNumber() != changes) return false;
    const double left = deadline - Now();
    if (left <= 0 || quitting_) return false;
    WaitForMessages(left);
  }
}

void EventLoop::Deliver(MSG& msg) {
  if (window_.HandleDialogKey(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

// Until a message is there, or the time is up. Rounded up to whole milliseconds, so that a
// wait of less than one still blocks.
void EventLoop::WaitForMessages(double seconds) {
  const auto milliseconds = static_cast<DWORD>(std::ceil(seconds * 1000.0));
  MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

}  // namespace wl::win32
