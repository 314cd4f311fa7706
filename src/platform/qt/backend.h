// What the Qt backend's facilities share: text conversion, the program's icon and the
// toolkit's X connection. Everything here lives on the UI thread.
#pragma once

#include <QIcon>
#include <QString>
#include <string>
#include <string_view>

namespace wl::qt {

// The program's icon: the window's, the image control's, the boxes' and the tray's.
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

}  // namespace wl::qt
