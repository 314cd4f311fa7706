#include "platform/qt/tray_icon.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include "platform/qt/backend.h"

namespace wl::qt {
namespace {

// The widget that Qt docks into an X11 tray, when the icon is docked that way.
QWidget* TrayWidget() {
  for (QWidget* w : QApplication::allWidgets()) {
    if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0) return w;
  }
  return nullptr;
}

}  // namespace

// The tray's own widget tells the right button's release and the left double-click apart;
// QSystemTrayIcon's signal reports the right button at its press.
class TrayIcon::Clicks : public QObject {
 public:
  explicit Clicks(TrayIcon& tray) : tray_(tray) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease &&
        event->type() != QEvent::MouseButtonDblClick) {
      return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
      tray_.Report(TrayEvent::RightButtonUp);
    } else if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
      tray_.Report(TrayEvent::DoubleClick);
    }
    return false;
  }

 private:
  TrayIcon& tray_;
};

TrayIcon::TrayIcon() : clicks_(std::make_unique<Clicks>(*this)) {}

TrayIcon::~TrayIcon() {
  Remove();
}

void TrayIcon::Add(const std::u16string& tip, Listener listener) {
  if (icon_) return;  // one icon, added once
  listener_ = std::move(listener);
  icon_ = std::make_unique<QSystemTrayIcon>(ProgramIcon());
  const QString text = ToQString(tip);
  icon_->setToolTip(text);
  icon_->show();  // a tray that refuses the icon goes unreported
  if (QWidget* widget = TrayWidget()) {
    widget->installEventFilter(clicks_.get());
    widget->setWindowTitle(text);  // the docked icon's name is its tip, for assistive tools
    watchingWidget_ = true;
  }
  // A tray host that speaks D-Bus has no widget here: its activations are the clicks.
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (watchingWidget_) return;
                     if (reason == QSystemTrayIcon::DoubleClick) Report(TrayEvent::DoubleClick);
                     if (reason == QSystemTrayIcon::Context) Report(TrayEvent::RightButtonUp);
                   });
}

void TrayIcon::Remove() {
  if (!icon_) return;
  icon_->hide();
  icon_.reset();
  listener_ = nullptr;
  watchingWidget_ = false;
}

// The listener runs as an event of its own, after the tray widget's event has been handled:
// the menu it may open must not run inside that widget's mouse handling. It runs on a copy,
// since it may remove the icon (Exit) and with it the listener.
void TrayIcon::Report(TrayEvent event) {
  QTimer::singleShot(0, clicks_.get(), [this, event] {
    if (Listener listener = listener_) listener(event);
  });
}

}  // namespace wl::qt
