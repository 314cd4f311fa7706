// The tray icon through Shell_NotifyIconA, with the ANSI record of tray_record.h. Its
// notifications go to a hidden window of its own, as their own callback message: nothing
// that reaches the help window can be taken for a tray click.
#pragma once

#include "platform/tray_icon.h"
#include "platform/win32/win32.h"

namespace wl::win32 {

class TrayIcon final : public wl::TrayIcon {
 public:
  // Creates the hidden window. Throws Failure when the system refuses it.
  TrayIcon();
  ~TrayIcon() override;
  TrayIcon(const TrayIcon&) = delete;
  TrayIcon& operator=(const TrayIcon&) = delete;

  void Add(const std::u16string& tip, Listener listener) override;
  void Remove() override;

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  void OnNotification(LPARAM lParam);

  HINSTANCE instance_;
  HWND window_ = nullptr;
  HICON icon_;  // the small size at the session's DPI, as the notification area shows it
  Listener listener_;
  bool shown_ = false;
};

}  // namespace wl::win32
