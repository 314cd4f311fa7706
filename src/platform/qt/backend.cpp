#include "platform/qt/backend.h"

#include <QGuiApplication>

namespace wl::qt {

const QIcon& ProgramIcon() {
  static const QIcon icon = [] {
    QIcon i;
    i.addFile(u":/wordlark/wordlark-16.png"_qs, QSize(16, 16));
    i.addFile(u":/wordlark/wordlark-32.png"_qs, QSize(32, 32));
    return i;
  }();
  return icon;
}

QIcon Picture(const std::string& name) {
  return name == "wordlark" ? ProgramIcon() : QIcon();
}

void* ToolkitDisplay() {
  auto* x11App = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11App ? static_cast<void*>(x11App->display()) : nullptr;
}

}  // namespace wl::qt
