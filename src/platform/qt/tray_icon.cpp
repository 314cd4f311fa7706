#include "platform/qt/tray_icon.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <cstdio>

#include "platform/qt/backend.h"

namespace wl::qt {
namespace {

bool IsTrayWidget(const QObject* object) {
  return qstrcmp(object->metaObject()->className(), "QSystemTrayIconSys") == 0;
}

// The widget that Qt docks into an X11 tray, when the icon is docked that way.
QWidget* TrayWidget() {
  for (QWidget* w : QApplication::allWidgets()) {
    if (IsTrayWidget(w)) return w;
  }
  return nullptr;
}

constexpr char kNoTrayOutput[] =
    "wordlark: there is no notification area (system tray) on this desktop for its icon; the "
    "help window's Exit ends Wordlark, and starting wordlark again brings the window back";
constexpr char16_t kNoTrayTitle[] = u"Wordlark";
constexpr char16_t kNoTrayText[] =
    u"Wordlark found no notification area (system tray) on this desktop for its icon.\n\n"
    u"Once you hide the help window, start Wordlark again to bring it back. Use the help "
    u"window's Exit to end Wordlark.\n\n"
    u"The icon appears as soon as a notification area does.";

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

// A tray that comes after the icon was added gets Qt's tray widget only then: it is watched
// for among the widgets being shown, until it turns up.
class TrayIcon::Docking : public QObject {
 public:
  explicit Docking(TrayIcon& tray) : tray_(tray) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && IsTrayWidget(watched)) {
      qApp->removeEventFilter(this);
      tray_.Watch(*static_cast<QWidget*>(watched));
    }
    return false;
  }

 private:
  TrayIcon& tray_;
};

TrayIcon::TrayIcon()
    : clicks_(std::make_unique<Clicks>(*this)), docking_(std::make_unique<Docking>(*this)) {}

TrayIcon::~TrayIcon() {
  Remove();
}

void TrayIcon::Add(const std::u16string& tip, Listener listener) {
  if (icon_) return;  // one icon, added once
  listener_ = std::move(listener);
  tip_ = ToQString(tip);
  icon_ = std::make_unique<QSystemTrayIcon>(ProgramIcon());
  icon_->setToolTip(tip_);
  if (!QSystemTrayIcon::isSystemTrayAvailable()) TellNoTray();
  icon_->show();
  if (QWidget* widget = TrayWidget()) {
    Watch(*widget);
  } else {
    qApp->installEventFilter(docking_.get());
  }
  // A tray host that speaks D-Bus has no widget here: its activations are the clicks.
  QObject::connect(icon_.get(), &QSystemTrayIcon::activated, icon_.get(),
                   [this](QSystemTrayIcon::ActivationReason reason) {
                     if (watchingWidget_) return;
                     if (reason == QSystemTrayIcon::DoubleClick) Report(TrayEvent::DoubleClick);
                     if (reason == QSystemTrayIcon::Context) Report(TrayEvent::RightButtonUp);
                   });
}

void TrayIcon::Watch(QWidget& widget) {
  widget.installEventFilter(clicks_.get());
  widget.setWindowTitle(tip_);  // the docked icon's name is its tip, for assistive tools
  watchingWidget_ = true;
}

// Once, on the error output and in a box that leaves the startup to go on: the help window is
// the only way back to the program, and its Exit the only way out.
void TrayIcon::TellNoTray() {
  if (noTrayNotice_) return;
  std::fprintf(stderr, "%s\n", kNoTrayOutput);
  noTrayNotice_ = std::make_unique<QMessageBox>(QMessageBox::Information, ToQString(kNoTrayTitle),
                                                ToQString(kNoTrayText), QMessageBox::Ok);
  noTrayNotice_->setTextFormat(Qt::PlainText);
  noTrayNotice_->setWindowIcon(ProgramIcon());
  noTrayNotice_->setModal(false);
  noTrayNotice_->show();
}

void TrayIcon::Remove() {
  if (!icon_) return;
  qApp->removeEventFilter(docking_.get());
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
