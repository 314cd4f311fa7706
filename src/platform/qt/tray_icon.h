// The tray icon through the desktop's notification area (QSystemTrayIcon). Without one, the user
// is told once, and the icon comes when a notification area does.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "platform/tray_icon.h"

class QMessageBox;
class QSystemTrayIcon;
class QWidget;

namespace wl::qt {

class TrayIcon final : public wl::TrayIcon {
 public:
  TrayIcon();
  ~TrayIcon() override;

  void Add(const std::u16string& tip, Listener listener) override;
  void Remove() override;

 private:
  class Clicks;
  class Docking;
  void Report(TrayEvent event);
  void Watch(QWidget& widget);
  void TellNoTray();

  std::unique_ptr<QSystemTrayIcon> icon_;
  std::unique_ptr<Clicks> clicks_;
  std::unique_ptr<Docking> docking_;
  std::unique_ptr<QMessageBox> noTrayNotice_;
  Listener listener_;
  QString tip_;
  bool watchingWidget_ = false;
};

}  // namespace wl::qt
