// The window toolkit on Qt: the form, its unload reasons, popup menus, message boxes and the
// event pump.
#include "platform/toolkit.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/qt/backend.h"
#include "platform/qt/help_form.h"
#include "platform/qt/termination.h"
#include "platform/qt/x11_focus.h"

namespace wl::qt {

Backend& State() {
  static Backend state;
  return state;
}

const QIcon& ProgramIcon() {
  static const QIcon icon = [] {
    QIcon i;
    i.addFile(u":/wordlark/wordlark-16.png"_qs, QSize(16, 16));
    i.addFile(u":/wordlark/wordlark-32.png"_qs, QSize(32, 32));
    return i;
  }();
  return icon;
}

void* ToolkitDisplay() {
  auto* x11App = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11App ? static_cast<void*>(x11App->display()) : nullptr;
}

QIcon Picture(const std::string& name) {
  return name == "wordlark" ? ProgramIcon() : QIcon();
}

void Post(std::function<void()> work) {
  QTimer::singleShot(0, qApp, std::move(work));
}

namespace {

HelpForm* Form() {
  return State().form;
}

// Message box styles: the button set in the low four bits, the icon in the next four.
QMessageBox::StandardButtons Buttons(int32_t style) {
  switch (style & 0x0F) {
    case 1:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case 2:
      return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case 3:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case 4:
      return QMessageBox::Yes | QMessageBox::No;
    case 5:
      return QMessageBox::Retry | QMessageBox::Cancel;
    default:
      return QMessageBox::Ok;
  }
}

QMessageBox::Icon BoxIcon(int32_t style) {
  switch (style & 0xF0) {
    case 0x10:
      return QMessageBox::Critical;
    case 0x20:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;  // the exclamation mark
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int32_t ButtonResult(int button) {
  static const std::map<int, int32_t> results = {
      {QMessageBox::Ok, 1},    {QMessageBox::Cancel, 2}, {QMessageBox::Abort, 3},
      {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}, {QMessageBox::Yes, 6},
      {QMessageBox::No, 7},
  };
  auto it = results.find(button);
  return it == results.end() ? 2 : it->second;
}

// The box's lines end in CR LF; a plain-text box wants LF alone.
QString BoxText(const std::u16string& text) {
  QString out = ToQString(text);
  out.replace(u"\r\n"_qs, u"\n"_qs);
  return out;
}

}  // namespace
}  // namespace wl::qt

namespace wl::toolkit {

using qt::Form;
using qt::State;

int Run(const FormLayout& layout, FormEvents& events) {
  // An X11 client, also in a Wayland session (on XWayland): the keys, the key state and the
  // hook library all speak X11.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (!qt::x11::DisplayAvailable()) {
    std::fputs("wordlark: no X display to run on (DISPLAY is unset or cannot be opened)\n", stderr);
    return 1;
  }
  // Qt iterates glib's main context on the UI thread; the hook library's notifications
  // arrive through it, also inside menus and message boxes.
  unsetenv("QT_NO_GLIB");
  static int argc = 1;
  static char name[] = "wordlark";
  static char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QApplication::setWindowIcon(qt::ProgramIcon());

  State().events = &events;
  qt::HelpForm form(layout, events);
  State().form = &form;
  State().loaded = true;

  qt::WatchKeyboard();
  qt::WatchTermination([&events] { events.CloseRequested(kAppTaskManager); });
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &app,
                   [&events](QSessionManager&) { events.CloseRequested(kAppWindows); });

  events.Load();
  int code = 0;
  if (State().loaded) {
    if (!form.isVisible()) ShowForm();
    code = QApplication::exec();
  }
  State().form = nullptr;
  State().events = nullptr;
  return code;
}

void ShowForm() {
  if (!Form()) return;
  const bool first = !Form()->testAttribute(Qt::WA_WState_ExplicitShowHide);
  Form()->show();
  Form()->raise();
  Form()->activateWindow();
  if (first) Form()->FocusFirstControl();
}

void HideForm() {
  if (Form()) Form()->hide();
}

bool FormVisible() {
  return Form() && Form()->isVisible();
}

// The form hides itself when minimized, so the state is the form's own property: it never
// asks the window manager to iconify the window.
void SetWindowState(int16_t state) {
  if (!Form()) return;
  Form()->SetWindowState(state);
  if (State().events) State().events->Resize();
}

int16_t GetWindowState() {
  return Form() ? Form()->WindowState() : int16_t{kNormal};
}

void DestroyForm() {
  if (!State().loaded) return;
  State().loaded = false;
  if (Form()) {
    Form()->AllowClose();
    Form()->close();
  }
  QCoreApplication::exit(0);  // every running loop ends once its handlers have returned
}

bool FormLoaded() {
  return State().loaded;
}

std::u16string FormCaption() {
  return Form() ? qt::FromQString(Form()->windowTitle()) : std::u16string();
}

uintptr_t FormHandle() {
  return Form() ? static_cast<uintptr_t>(Form()->winId()) : 0;
}

// The icon has no handle of its own here; its cache key names it.
uintptr_t IconHandle() {
  return static_cast<uintptr_t>(qt::ProgramIcon().cacheKey());
}

std::optional<MenuItemId> PopupMenu(const Menu& menu) {
  QMenu popup;
  popup.setSeparatorsCollapsible(false);
  std::map<QAction*, MenuItemId> ids;
  for (const MenuItem& item : menu.Items()) {
    if (!item.visible) continue;
    if (item.IsSeparator()) {
      popup.addSeparator();
      continue;
    }
    QAction* action = popup.addAction(qt::ToQString(item.caption));  // "&" marks, "&&" shows "&"
    action->setEnabled(item.enabled);
    ids.emplace(action, item.id);
  }
  QAction* chosen = popup.exec(QCursor::pos());
  auto it = ids.find(chosen);
  if (it == ids.end()) return std::nullopt;
  return it->second;
}

int32_t MsgBox(const std::u16string& text, int32_t style, const std::u16string& title) {
  QMessageBox box(qt::BoxIcon(style), qt::ToQString(title), qt::BoxText(text), qt::Buttons(style));
  box.setTextFormat(Qt::PlainText);
  box.setWindowIcon(qt::ProgramIcon());
  return qt::ButtonResult(box.exec());
}

void DoEvents() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

float TwipsPerPixelX() {
  return Form() ? Form()->TwipsPerPixelX() : 15.0f;
}

}  // namespace wl::toolkit
