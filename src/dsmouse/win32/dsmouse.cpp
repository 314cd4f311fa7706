// dsmouse.dll: the mouse-hook library on Windows (its contract is in dsmouse.h).
//
// A low-level mouse hook runs on a thread of its own, whose only work is the hook: for each
// event it reads Alt's state once, decides at once whether to withhold the event, from what it
// already knows (that reading at a right-button press, and whether the press was withheld),
// and posts the event with that reading to a hidden window that the library created on the
// thread that installed the hook. That thread's event processing calls the program's routine
// (the reading goes with it: by then the user may have let go of Alt), so the routine may run
// a menu or wait as long as it likes: the hook never keeps the system's mouse waiting, and
// Windows never drops it for overrunning its time limit.
#include <windows.h>

#include <atomic>

#include "dsmouse/dsmouse.h"
#include "platform/win32/input_tag.h"

namespace {

// wParam: the mouse message (bits 0-15), Alt down at the event (bit 16), the generation (bits
// 17-31, see below); lParam: x, y.
constexpr UINT kNotification = WM_APP + 1;
constexpr WPARAM kAltBit = 1u << 16;
constexpr int kGenerationShift = 17;
constexpr uint32_t kGenerationMask = 0x7FFF;
constexpr wchar_t kWindowClass[] = L"DsMouseNotify";
constexpr DWORD kStopTimeoutMs = 2000;

HINSTANCE self;

// The thread that installed the hook: its notification window and the program's routine.
HWND notifyWindow;
DsMouseProc proc;
// Bumped at every removal: notifications posted before it are dropped on arrival.
std::atomic<uint32_t> generation{0};

// The hook thread.
HANDLE hookThread;
DWORD hookThreadId;
// The hook thread's own state: whether the next right-button release is withheld, and
// whether a move waits for delivery (moves are merged, so a busy program's queue never
// fills with them).
bool withholdRelease;
std::atomic<bool> movePending{false};
std::atomic<int32_t> discardSetting{0};

bool OurOwn(const MSLLHOOKSTRUCT& event) {
  return (event.flags & LLMHF_INJECTED) && event.dwExtraInfo == wl::win32::kOwnInputTag;
}

bool AltDown() {
  return (GetAsyncKeyState(VK_MENU) & 0x8000) != 0;
}

// A press with Alt held opens a gesture: it and the next release are withheld.
bool Withhold(WPARAM message, bool alt) {
  if (message == WM_RBUTTONDOWN && alt) {
    withholdRelease = true;
    return true;
  }
  if (message == WM_RBUTTONUP && withholdRelease) {
    withholdRelease = false;
    return true;
  }
  return false;
}

WPARAM Pack(WPARAM message, bool alt) {
  return (message & 0xFFFF) | (alt ? kAltBit : 0) |
         (static_cast<WPARAM>(generation & kGenerationMask) << kGenerationShift);
}

// A merged move keeps the Alt reading of the first one; the gesture judges only the buttons.
void Post(WPARAM message, bool alt, const POINT& at) {
  const bool move = message == WM_MOUSEMOVE;
  if (move && movePending.exchange(true)) return;
  const WPARAM packed = Pack(message, alt);
  if (!PostMessageW(notifyWindow, kNotification, packed, MAKELPARAM(at.x, at.y)) && move) {
    movePending = false;  // never delivered: the next move goes out
  }
}

LRESULT CALLBACK MouseProc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION) {
    const auto& event = *reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    if (!OurOwn(event)) {
      const bool alt = AltDown();  // one reading: the withholding and the program see the same
      const bool withheld = Withhold(message, alt);
      Post(message, alt, event.pt);
      if (withheld) return 1;
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

struct Start {
  HANDLE ready;
  bool installed;
};

DWORD WINAPI HookThread(LPVOID parameter) {
  auto* start = static_cast<Start*>(parameter);
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the queue exists before anyone posts
  withholdRelease = false;
  HHOOK hook = SetWindowsHookExW(WH_MOUSE_LL, MouseProc, self, 0);
  start->installed = hook != nullptr;
  SetEvent(start->ready);  // the installing thread owns `start` again from here
  if (!hook) return 1;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);  // until WM_QUIT
  UnhookWindowsHookEx(hook);
  return 0;
}

// On the thread that installed the hook: the program's routine for each event in turn.
LRESULT CALLBACK NotifyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != kNotification) return DefWindowProcW(hwnd, message, wParam, lParam);
  const auto mouseMessage = static_cast<int32_t>(wParam & 0xFFFF);
  if (mouseMessage == WM_MOUSEMOVE) movePending = false;
  if (((wParam >> kGenerationShift) & kGenerationMask) != (generation & kGenerationMask) || !proc) {
    return 0;  // from before a removal
  }
  const int32_t keys = DSMOUSE_KEYS_KNOWN | ((wParam & kAltBit) != 0 ? DSMOUSE_ALT_DOWN : 0);
  proc(mouseMessage, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)),
       keys, 0);
  return 0;
}

bool CreateNotifyWindow() {
  static ATOM windowClass = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = NotifyProc;
    wc.hInstance = self;
    wc.lpszClassName = kWindowClass;
    return RegisterClassExW(&wc);
  }();
  if (!windowClass) return false;
  notifyWindow =
      CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, self, nullptr);
  return notifyWindow != nullptr;
}

void StopHookThread() {
  if (!hookThread) return;
  PostThreadMessageW(hookThreadId, WM_QUIT, 0, 0);
  WaitForSingleObject(hookThread, kStopTimeoutMs);
  CloseHandle(hookThread);
  hookThread = nullptr;
  hookThreadId = 0;
}

void Remove() {
  StopHookThread();
  proc = nullptr;
  ++generation;
  if (notifyWindow) DestroyWindow(notifyWindow);
  notifyWindow = nullptr;
}

bool Install(DsMouseProc routine) {
  if (hookThread) {  // already installed: only the routine changes
    proc = routine;
    return true;
  }
  if (!CreateNotifyWindow()) return false;
  proc = routine;
  movePending = false;
  Start start{CreateEventW(nullptr, TRUE, FALSE, nullptr), false};
  hookThread =
      start.ready ? CreateThread(nullptr, 0, HookThread, &start, 0, &hookThreadId) : nullptr;
  const bool started = hookThread && WaitForSingleObject(start.ready, INFINITE) == WAIT_OBJECT_0;
  if (start.ready) CloseHandle(start.ready);
  if (started && start.installed) return true;
  Remove();
  return false;
}

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    self = instance;
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}

// -1 installs the routine, 0 removes the hook; 1 when done, 0 when the hook could not be set.
int32_t DSMOUSE_CALL SetMouseHook(int32_t flag, DsMouseProc routine) {
  if (flag == 0) {
    Remove();
    return 1;
  }
  return routine && Install(routine) ? 1 : 0;
}

// The program's statement (12 during a gesture, 0 at rest); the withholding does not depend
// on it (see dsmouse.h).
int32_t DSMOUSE_CALL SetDiscard(int32_t setting) {
  discardSetting = setting;
  return 1;
}

// Exported for the program's declarations, which never call them.
int32_t DSMOUSE_CALL SetMoveCallback(int32_t, DsMouseProc) {
  return 0;
}
int32_t DSMOUSE_CALL AddMouseWindow(int32_t) {
  return 0;
}
int32_t DSMOUSE_CALL RemoveMouseWindow(int32_t) {
  return 0;
}

}  // extern "C"
