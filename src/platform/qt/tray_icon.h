// The tray icon through the desktop's notification area (QSystemTrayIcon).
#pragma once

#include <QObject>
#include <memory>

#include "platform/tray_icon.h"

class QSystemTrayIcon;

namespace wl::qt {

class TrayIcon final : public wl::TrayIcon {
 public:
  TrayIcon();
  ~TrayIcon() override;

  void Add(const std::u16string& tip, Listener listener) override;
  void Remove() override;

 private:
  class Clicks;
  void Report(TrayEvent event);

  std::unique_ptr<QSystemTrayIcon> icon_;
  std::unique_ptr<Clicks> clicks_;
  Listener listener_;
  bool watchingWidget_ = false;
};

}  // namespace wl::qt
