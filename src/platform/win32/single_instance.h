// One Wordlark per user session. The first start owns a message-only window of its own class
// and then a named mutex; a later start finds the mutex taken, posts the running program's
// window a request for its help window (none when it was started in the tray only) and ends.
#pragma once

#include <functional>

#include "platform/win32/win32.h"

namespace wl::win32 {

class SingleInstance {
 public:
  enum class Role { First, Later };

  SingleInstance() = default;
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Where no window or mutex can be made, the program runs on its own, as if it were first.
  Role Claim(bool showHelp);

  // From now on each later start's request for the help window calls it, on the UI thread.
  void OnShowHelp(std::function<void()> showHelp) { showHelp_ = std::move(showHelp); }

 private:
  static LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND RunningWindow() const;

  HWND window_ = nullptr;
  HANDLE mutex_ = nullptr;
  std::function<void()> showHelp_;
};

}  // namespace wl::win32
