// The help window's rules: OK and the close box minimize it, a minimized window hides itself,
// and restoring it makes its state normal before showing it. Its link opens the contact page.
#pragma once

#include <string>

#include "platform/layout.h"
#include "platform/shell.h"
#include "platform/window.h"

namespace wl {

const FormLayout& HelpWindowLayout();

class HelpWindow {
 public:
  HelpWindow(Window& window, Shell& shell, std::u16string contactUrl);

  void Show() { window_.Show(); }
  void Minimize();
  void Restore();
  void OnStateChanged();
  void OpenContactPage();  // throws Failure when the shell cannot be reached
  std::u16string Caption() const { return window_.Caption(); }

 private:
  Window& window_;
  Shell& shell_;
  std::u16string contactUrl_;
};

}  // namespace wl
