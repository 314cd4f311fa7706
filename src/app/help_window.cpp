#include "app/help_window.h"

namespace wl {

HelpWindow::HelpWindow(Window& window, Shell& shell, std::u16string contactUrl)
    : window_(window), shell_(shell), contactUrl_(std::move(contactUrl)) {}

void HelpWindow::Minimize() {
  window_.SetState(WindowState::Minimized);
}

// The window lives in the tray: minimized, it goes out of sight.
void HelpWindow::OnStateChanged() {
  if (window_.State() == WindowState::Minimized) window_.Hide();
}

// Its state normal first, then shown: a window shown minimized would hide itself again.
void HelpWindow::Restore() {
  window_.SetState(WindowState::Normal);
  window_.Show();
}

void HelpWindow::OpenContactPage() {
  shell_.Open(contactUrl_);
}

}  // namespace wl
