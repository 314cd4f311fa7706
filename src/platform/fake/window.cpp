#include "platform/fake/window.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace wl::fake {
namespace {

const ControlDef* Find(const FormLayout& layout, auto matches) {
  const auto it = std::find_if(layout.controls.begin(), layout.controls.end(), matches);
  return it == layout.controls.end() ? nullptr : &*it;
}

}  // namespace

void Window::Show() {
  if (!open_) throw std::logic_error("fake window: shown after it was closed");
  ++shows;
  visible_ = true;
  if (std::exchange(shownBefore_, true)) return;
  focus_ = 0;
  if (events_) events_->StateChanged();
}

void Window::SetState(WindowState state) {
  state_ = state;
  if (events_) events_->StateChanged();
}

void Window::Close() {
  open_ = false;
  visible_ = false;
}

void Window::RequestClose(CloseReason reason) {
  if (open_ && events_) events_->CloseRequested(reason);
}

void Window::CloseBox() {
  RequestClose(CloseReason::User);
}
void Window::SessionEnd() {
  RequestClose(CloseReason::SessionEnd);
}
void Window::EndTask() {
  RequestClose(CloseReason::TaskManager);
}

void Window::Choose(const ControlDef* control) {
  if (!control || control->command == Command::None || !open_ || !visible_ || !events_) return;
  events_->Clicked(control->command);
}

// Enter chooses the focused button, or the default one; Escape the cancel button; Alt+X the
// control whose caption marks x.
void Window::Press(WindowKey key) {
  const auto order = FocusOrder(layout_);
  switch (key) {
    case WindowKey::Enter: {
      const ControlDef* focused = order.empty() ? nullptr : order[focus_ % order.size()];
      Choose(focused ? focused : Find(layout_, [](const ControlDef& c) { return c.isDefault; }));
      break;
    }
    case WindowKey::Escape:
      Choose(Find(layout_, [](const ControlDef& c) { return c.isCancel; }));
      break;
    case WindowKey::Tab:
      ++focus_;
      break;
    case WindowKey::AltX:
      Choose(Find(layout_, [](const ControlDef& c) { return AccessKey(c.caption) == u'x'; }));
      break;
  }
}

void Window::Click(std::string_view controlId) {
  const ControlDef* control = Find(layout_, [&](const ControlDef& c) { return c.id == controlId; });
  if (!control) throw std::logic_error("fake window: no control " + std::string(controlId));
  Choose(control);
}

}  // namespace wl::fake
