#include "platform/win32/tray_icon.h"

#include <algorithm>
#include <utility>

#include "platform/failure.h"
#include "platform/text.h"
#include "platform/win32/messages.h"
#include "platform/win32/tray_record.h"

#include <shellapi.h>  // after windows.h

namespace wl::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"WordlarkTray";

// The record in the system's structure of the first version, whose size the shell reads as
// "ANSI tip of 64 bytes". Field by field: on 64-bit Windows the handles are wider.
NOTIFYICONDATAA Native(const TrayRecord& record) {
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = reinterpret_cast<HWND>(record.window);
  data.uID = record.id;
  data.uFlags = record.flags;
  data.uCallbackMessage = record.callbackMessage;
  data.hIcon = reinterpret_cast<HICON>(record.icon);
  std::copy(record.tip.begin(), record.tip.end(), data.szTip);
  return data;
}

// A refusal of the shell goes unreported: the program runs on without its icon.
void Notify(DWORD message, const TrayRecord& record) {
  NOTIFYICONDATAA data = Native(record);
  Shell_NotifyIconA(message, &data);
}

}  // namespace

TrayIcon::TrayIcon()
    : instance_(GetModuleHandleW(nullptr)),
      icon_(LoadProgramIcon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON))) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance_;
  wc.lpszClassName = kWindowClass;
  if (!RegisterClassExW(&wc)) {
    throw Failure(u"Can't register the tray icon's window class: " + SystemMessage(GetLastError()));
  }
  // Never shown; the window finds this object through the creation data (see Procedure).
  window_ = CreateWindowExW(0, kWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                            instance_, this);
  if (!window_) {
    const DWORD error = GetLastError();
    UnregisterClassW(kWindowClass, instance_);
    throw Failure(u"Can't create the tray icon's window: " + SystemMessage(error));
  }
}

TrayIcon::~TrayIcon() {
  Remove();
  DestroyWindow(window_);
  UnregisterClassW(kWindowClass, instance_);
}

void TrayIcon::Add(const std::u16string& tip, Listener listener) {
  Remove();
  listener_ = std::move(listener);
  const auto window = reinterpret_cast<uintptr_t>(window_);
  const auto icon = reinterpret_cast<uintptr_t>(icon_);
  Notify(NIM_ADD, AddingRecord(window, icon, tip, ToAnsi));
  shown_ = true;
}

void TrayIcon::Remove() {
  if (!std::exchange(shown_, false)) return;
  Notify(NIM_DELETE, RemovingRecord(reinterpret_cast<uintptr_t>(window_)));
}

// A notification that was on its way when the icon went is dropped.
void TrayIcon::OnNotification(LPARAM lParam) {
  const std::optional<TrayEvent> event = TrayEventOf(LOWORD(lParam));
  if (!event || !shown_ || !listener_) return;
  ContainFailures(u"a tray event", [&] { listener_(*event); });
}

LRESULT CALLBACK TrayIcon::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* self = reinterpret_cast<TrayIcon*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self && message == kTrayCallbackMessage) {
    self->OnNotification(lParam);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace wl::win32
