#include "platform/qt/desktop.h"

#include <QApplication>
#include <QSessionManager>
#include <cstdio>
#include <cstdlib>

#include "platform/failure.h"
#include "platform/qt/backend.h"
#include "platform/qt/x11_focus.h"

namespace wl::qt {

Application::Application() {
  // An X11 client, also in a Wayland session (on XWayland): the keys, the key state and the
  // hook library all speak X11.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (!x11::DisplayAvailable()) {
    throw Failure(FailureKind::DisplayUnavailable,
                  u"no X display to run on (DISPLAY is unset or cannot be opened)");
  }
  // Qt iterates glib's main context on the UI thread; the hook library's notifications
  // arrive through it, also inside menus and message boxes.
  unsetenv("QT_NO_GLIB");
  app_ = std::make_unique<QApplication>(argc_, argv_);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(ProgramIcon());
}

Application::~Application() = default;

CommonFacilities::CommonFacilities(const FormLayout& windowLayout)
    : window_(windowLayout),
      termination_([this] { window_.RequestClose(CloseReason::TaskManager); }) {
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, &window_,
                   [this](QSessionManager&) { window_.RequestClose(CloseReason::SessionEnd); });
}

wl::Desktop CommonFacilities::With(wl::EventLoop& loop, wl::PopupMenus& menus,
                                   wl::Keyboard& keyboard, wl::Clipboard& clipboard,
                                   wl::Focus& focus, wl::HookLibrary& hook) {
  return {.loop = loop,
          .window = window_,
          .menus = menus,
          .boxes = boxes_,
          .tray = tray_,
          .keyboard = keyboard,
          .clipboard = clipboard,
          .focus = focus,
          .hook = hook,
          .shell = shell_};
}

Desktop::Desktop(const FormLayout& windowLayout)
    : common_(windowLayout),
      facilities_(common_.With(loop_, menus_, keyboard_, clipboard_, focus_, hook_)) {}

// X11 keeps a clipboard only while its owner runs: what the user had there before a gesture,
// which we gave back and so own, would be gone with us unless the manager takes it.
Desktop::~Desktop() {
  if (clipboard_.HandToManager() == Clipboard::HandOver::NotTaken) {
    std::fputs("wordlark: the clipboard manager did not take the clipboard: what it held is gone\n",
               stderr);
  }
}

}  // namespace wl::qt
