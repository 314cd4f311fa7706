#include "platform/win32/single_instance.h"

namespace wl::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"Wordlark.RunningProgram";
// "Local\": one per session, as the user's desktop is.
constexpr wchar_t kMutexName[] = L"Local\\Wordlark.RunningProgram";
constexpr UINT kShowHelp = WM_APP + 1;

}  // namespace

SingleInstance::~SingleInstance() {
  if (mutex_) CloseHandle(mutex_);
  if (window_) DestroyWindow(window_);
}

// The window comes before the mutex: whoever finds the mutex taken finds the window too.
SingleInstance::Role SingleInstance::Claim(bool showHelp) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = Receive;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = kWindowClass;
  RegisterClassW(&windowClass);
  window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                            nullptr);
  if (window_) SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  mutex_ = CreateMutexW(nullptr, FALSE, kMutexName);
  if (!mutex_ || GetLastError() != ERROR_ALREADY_EXISTS) return Role::First;
  const HWND running = RunningWindow();
  if (!running) return Role::First;  // it ended meanwhile
  if (showHelp) {
    // The running program may then bring its window to the front, as this start could.
    AllowSetForegroundWindow(ASFW_ANY);
    PostMessageW(running, kShowHelp, 0, 0);
  }
  return Role::Later;
}

HWND SingleInstance::RunningWindow() const {
  HWND found = nullptr;
  while ((found = FindWindowExW(HWND_MESSAGE, found, kWindowClass, nullptr)) != nullptr) {
    if (found != window_) return found;
  }
  return nullptr;
}

// The window's context comes through its user data: a window procedure gets no other.
LRESULT CALLBACK SingleInstance::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kShowHelp) {
    auto* self = reinterpret_cast<SingleInstance*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->showHelp_) self->showHelp_();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace wl::win32
