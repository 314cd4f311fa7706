#include "platform/wayland/desktop.h"

#include <QApplication>
#include <QSessionManager>

namespace wl::wayland {

Desktop::Desktop(const FormLayout& windowLayout, std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)),
      window_(windowLayout),
      termination_([this] { window_.RequestClose(CloseReason::TaskManager); }),
      facilities_{.loop = loop_,
                  .window = window_,
                  .menus = menus_,
                  .boxes = boxes_,
                  .tray = tray_,
                  .keyboard = keyboard_,
                  .clipboard = clipboard_,
                  .focus = focus_,
                  .hook = gesture_,
                  .shell = shell_} {
  connection_->AttachToEventLoop();
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window_,
                   [this](QSessionManager&) { window_.RequestClose(CloseReason::SessionEnd); });
}

}  // namespace wl::wayland
