// The fake help window: rendered from its layout table as far as the program can tell (its
// caption, its controls' commands, the focus order), with the user's keys, clicks, close box,
// the session's end and "End task".
#pragma once

#include <string_view>

#include "platform/layout.h"
#include "platform/window.h"

namespace wl::fake {

enum class WindowKey { Enter, Escape, Tab, AltX };

class Window final : public wl::Window {
 public:
  explicit Window(const FormLayout& layout) : layout_(layout) {}

  void Listen(WindowEvents& events) override { events_ = &events; }
  void Show() override;
  void Hide() override { visible_ = false; }
  bool IsVisible() const override { return visible_; }
  void SetState(WindowState state) override;
  WindowState State() const override { return state_; }
  std::u16string Caption() const override { return layout_.caption; }
  void Close() override;
  bool IsOpen() const override { return open_; }

  // The user at the window. Keys and clicks reach only an open, visible window.
  void CloseBox();  // also Close in its system menu, Alt+F4
  void Press(WindowKey key);
  void Click(std::string_view controlId);
  // The system asks.
  void SessionEnd();
  void EndTask();

  int shows = 0;  // how often Show was called

 private:
  void RequestClose(CloseReason reason);
  void Choose(const ControlDef* control);

  const FormLayout& layout_;
  WindowEvents* events_ = nullptr;
  bool open_ = true;
  bool visible_ = false;
  bool shownBefore_ = false;
  WindowState state_ = WindowState::Normal;
  size_t focus_ = 0;  // position in the layout's focus order
};

}  // namespace wl::fake
