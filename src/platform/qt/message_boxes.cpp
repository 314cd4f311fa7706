#include "platform/qt/message_boxes.h"

#include <QMessageBox>

#include "platform/qt/backend.h"

namespace wl::qt {
namespace {

QMessageBox::Icon ToQIcon(BoxIcon icon) {
  switch (icon) {
    case BoxIcon::Exclamation:
      return QMessageBox::Warning;
    case BoxIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The box's lines end in CR LF; a plain-text box wants LF alone.
QString BoxText(const std::u16string& text) {
  QString out = ToQString(text);
  out.replace(u"\r\n"_qs, u"\n"_qs);
  return out;
}

}  // namespace

void MessageBoxes::Show(const std::u16string& text, const std::u16string& title, BoxIcon icon) {
  QMessageBox box(ToQIcon(icon), ToQString(title), BoxText(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowIcon(ProgramIcon());
  box.exec();
}

}  // namespace wl::qt
