// What the Qt backend's facilities share: the running application, the form's widget and the
// events of the form's code. Everything here lives on the UI thread.
#pragma once

#include <QIcon>
#include <QString>
#include <string>

#include "platform/toolkit.h"

namespace wl::qt {

class HelpForm;

struct Backend {
  FormEvents* events = nullptr;
  HelpForm* form = nullptr;
  bool loaded = false;
};

Backend& State();

// The program's icon: the window's, the image control's and the tray's.
const QIcon& ProgramIcon();
// A picture resource of the layout by its name ("wordlark": the program's icon).
QIcon Picture(const std::string& name);

inline QString ToQString(std::u16string_view text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

inline std::u16string FromQString(const QString& text) {
  return text.toStdU16String();
}

// The toolkit's own Xlib display (Display*), or null.
void* ToolkitDisplay();

// Starts following the keyboard (user32): needs the application.
void WatchKeyboard();

// Runs work after the current event has been handled, on the UI thread, as a fresh event.
void Post(std::function<void()> work);

}  // namespace wl::qt
