// The shell on a Linux desktop: the tray icon through the desktop's tray (QSystemTrayIcon),
// and addresses opened by the desktop's handler.
#include "platform/shell32.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QSystemTrayIcon>
#include <QWidget>
#include <memory>

#include "platform/locale.h"
#include "platform/qt/backend.h"

namespace wl::qt {
namespace {

constexpr size_t kTipOffset = 24;
constexpr size_t kTipBytes = 64;
constexpr int32_t WM_LBUTTONDBLCLK = 0x203;
constexpr int32_t WM_RBUTTONUP = 0x205;
constexpr intptr_t kShellOk = 33;
constexpr intptr_t SE_ERR_FNF = 2;
constexpr intptr_t SE_ERR_NOASSOC = 31;

// The shell reads the tip up to its first zero byte.
QString TipOf(const shell32::NotifyIconRecord& record) {
  const auto* tip = reinterpret_cast<const char*>(record.data()) + kTipOffset;
  size_t length = 0;
  while (length < kTipBytes && tip[length] != '\0') ++length;
  return ToQString(locale::FromAnsi({tip, length}));
}

// A tray notification reaches the form as a pointer move whose x, in pixels, is the mouse
// message that happened over the icon.
void Notify(int32_t mouseMessage) {
  Post([mouseMessage] {
    if (!State().events) return;
    State().events->MouseMove(0, 0, static_cast<float>(mouseMessage) * toolkit::TwipsPerPixelX(),
                              0.0f);
  });
}

// The tray's own widget tells the right button's release and the left double-click apart;
// QSystemTrayIcon's signal reports the right button at its press.
class TrayClicks : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
      Notify(WM_RBUTTONUP);
    } else if (event->type() == QEvent::MouseButtonDblClick && mouse->button() == Qt::LeftButton) {
      Notify(WM_LBUTTONDBLCLK);
    }
    return false;
  }
};

struct Tray {
  std::unique_ptr<QSystemTrayIcon> icon;
  TrayClicks clicks;
  bool watchingWidget = false;
};

Tray& TheTray() {
  static Tray tray;
  return tray;
}

// The widget that Qt docks into an X11 tray, when the icon is docked that way.
QWidget* TrayWidget() {
  for (QWidget* w : QApplication::allWidgets()) {
    if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0) return w;
  }
  return nullptr;
}

void WatchClicks(const QString& tip) {
  Tray& tray = TheTray();
  if (QWidget* widget = TrayWidget()) {
    widget->installEventFilter(&tray.clicks);
    widget->setWindowTitle(tip);  // the docked icon's name is its tip, for assistive tools
    tray.watchingWidget = true;
  }
  // A tray host that speaks D-Bus has no widget here: its activations are the clicks.
  QObject::connect(tray.icon.get(), &QSystemTrayIcon::activated, tray.icon.get(),
                   [](QSystemTrayIcon::ActivationReason reason) {
                     if (TheTray().watchingWidget) return;
                     if (reason == QSystemTrayIcon::DoubleClick) Notify(WM_LBUTTONDBLCLK);
                     if (reason == QSystemTrayIcon::Context) Notify(WM_RBUTTONUP);
                   });
}

bool AddIcon(const shell32::NotifyIconRecord& record) {
  Tray& tray = TheTray();
  if (tray.icon) return false;  // one icon, added once
  tray.icon = std::make_unique<QSystemTrayIcon>(ProgramIcon());
  const QString tip = TipOf(record);
  tray.icon->setToolTip(tip);
  tray.icon->show();
  WatchClicks(tip);
  return QSystemTrayIcon::isSystemTrayAvailable();
}

bool DeleteIcon() {
  Tray& tray = TheTray();
  if (!tray.icon) return false;
  tray.icon->hide();
  tray.icon.reset();
  tray.watchingWidget = false;
  return true;
}

}  // namespace
}  // namespace wl::qt

namespace wl::shell32 {

bool Shell_NotifyIconA(uint32_t message, NotifyIconRecord& record) {
  switch (message) {
    case NIM_ADD:
      return qt::AddIcon(record);
    case NIM_DELETE:
      return qt::DeleteIcon();
    default:
      return false;
  }
}

// The default verb opens the address with the desktop's handler, the address passed as one
// argument and no shell in between.
intptr_t ShellExecuteA(uintptr_t, const char* operation, const char* file, const char*, const char*,
                       int32_t) {
  if (!file) return qt::SE_ERR_FNF;
  if (operation && qstrcmp(operation, "open") != 0) return qt::SE_ERR_NOASSOC;
  const QString target = qt::ToQString(locale::FromAnsi(file));
  return QProcess::startDetached(u"xdg-open"_qs, {target}) ? qt::kShellOk : qt::SE_ERR_FNF;
}

}  // namespace wl::shell32
