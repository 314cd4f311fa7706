// The form's window, rendered from its layout table.
#pragma once

#include <QWidget>
#include <vector>

#include "app/layout.h"
#include "platform/toolkit.h"

class QPushButton;

namespace wl::qt {

class HelpForm : public QWidget {
 public:
  HelpForm(const FormLayout& layout, FormEvents& events);

  int16_t WindowState() const { return windowState_; }
  void SetWindowState(int16_t state) { windowState_ = state; }
  void FocusFirstControl();
  // The next close is ours (the form is being destroyed), not the user's.
  void AllowClose() { closing_ = true; }

  float TwipsPerPixelX() const;
  float TwipsPerPixelY() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int ToPixelsX(int32_t twips) const;
  int ToPixelsY(int32_t twips) const;
  QRect ToPixels(const TwipsRect& rect) const;
  QWidget* Render(const ControlDef& def);
  QWidget* RenderLabel(const ControlDef& def);
  QWidget* RenderButton(const ControlDef& def);
  QWidget* RenderImage(const ControlDef& def);
  void ClickButton(bool ControlDef::*role);
  void FollowTextOf(const ControlRef& ref, QWidget* follower);
  void RaiseMouseMove(QMouseEvent* event);

  FormEvents& events_;
  const FormLayout& layout_;
  struct Rendered {
    const ControlDef* def;
    QWidget* widget;
  };
  std::vector<Rendered> controls_;
  int16_t windowState_ = kNormal;
  bool closing_ = false;
};

}  // namespace wl::qt
