// The help window as a Qt widget, rendered from its layout table.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/layout.h"
#include "platform/window.h"

namespace wl::qt {

class Window final : public QWidget, public wl::Window {
 public:
  explicit Window(const FormLayout& layout);

  void Listen(WindowEvents& events) override { events_ = &events; }
  void Show() override;
  void Hide() override;
  bool IsVisible() const override { return isVisible(); }
  void SetState(WindowState state) override;
  WindowState State() const override { return state_; }
  std::u16string Caption() const override;
  void Close() override;
  bool IsOpen() const override { return open_; }

  // A close asked for from outside the window (the session's end, a termination signal).
  void RequestClose(CloseReason reason);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Rendered {
    const ControlDef* def;
    QWidget* widget;
  };

  int ToPixelsX(int32_t twips) const;
  int ToPixelsY(int32_t twips) const;
  QRect ToPixels(const TwipsRect& rect) const;
  QWidget* Render(const ControlDef& def);
  QWidget* RenderLabel(const ControlDef& def);
  QWidget* RenderButton(const ControlDef& def);
  QWidget* RenderImage(const ControlDef& def);
  const Rendered* Find(const std::string& id) const;
  void FollowTextOf(const std::string& id, QWidget* follower);
  void FocusFirstControl();
  void Click(const ControlDef& def);
  void ClickButton(bool ControlDef::*role);

  const FormLayout& layout_;
  WindowEvents* events_ = nullptr;
  std::vector<Rendered> controls_;
  WindowState state_ = WindowState::Normal;
  bool shown_ = false;
  bool open_ = true;
};

}  // namespace wl::qt
