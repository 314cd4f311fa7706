#include "platform/qt/window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/qt/backend.h"

namespace wl::qt {
namespace {

constexpr double kTwipsPerInch = 1440.0;

// Faces of the window's era, mapped to the nearest faces a Linux desktop has: the same
// metrics where a metric-compatible face exists, the same point size always.
void MapOldFaces() {
  const QStringList sans = {u"Liberation Sans"_qs, u"Arimo"_qs, u"DejaVu Sans"_qs,
                            u"Sans Serif"_qs};
  QFont::insertSubstitutions(u"MS Sans Serif"_qs, sans);
  QFont::insertSubstitutions(u"Arial"_qs, sans);
}

QFont ToQFont(const FontDef& def) {
  QFont font(ToQString(def.face));
  font.setStyleHint(def.sansSerif ? QFont::SansSerif : QFont::Serif);
  font.setPointSizeF(def.points);
  font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(def.weight, 100, 900)));
  font.setItalic(def.italic);
  font.setUnderline(def.underline);
  font.setStrikeOut(def.strikeout);
  return font;
}

Qt::Alignment ToQAlignment(Alignment alignment) {
  switch (alignment) {
    case Alignment::Right:
      return Qt::AlignRight;
    case Alignment::Center:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

// Where a text laid out in this font and width ends: the start of the text that continues it.
QPoint EndOfText(const QString& text, const QFont& font, int width) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine last;
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, y));
    y += line.height();
    last = line;
  }
  layout.endLayout();
  if (!last.isValid()) return {};
  return QPoint(static_cast<int>(std::ceil(last.cursorToX(static_cast<int>(text.size())))),
                static_cast<int>(last.y()));
}

float TwipsPerPixelX() {
  return static_cast<float>(kTwipsPerInch /
                            QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

float TwipsPerPixelY() {
  return static_cast<float>(kTwipsPerInch /
                            QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

}  // namespace

Window::Window(const FormLayout& layout) : QWidget(nullptr), layout_(layout) {
  MapOldFaces();
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (layout.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (layout.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (layout.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
  setWindowTitle(ToQString(layout.caption));
  setWindowIcon(Picture(layout.icon));

  const QRect client(ToPixelsX(layout.left), ToPixelsY(layout.top), ToPixelsX(layout.clientWidth),
                     ToPixelsY(layout.clientHeight));
  if (layout.fixedSingleBorder) setFixedSize(client.size());
  setGeometry(client);

  for (const auto& def : layout.controls) controls_.push_back({&def, Render(def)});

  for (const auto& c : controls_) {
    if (c.def->continues) FollowTextOf(*c.def->continues, c.widget);
  }

  // Tab moves between the controls that take the focus, in their tab order.
  QWidget* previous = nullptr;
  for (const ControlDef* def : FocusOrder(layout)) {
    const Rendered* c = Find(def->id);
    if (!c) continue;
    if (previous) setTabOrder(previous, c->widget);
    previous = c->widget;
  }

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { ClickButton(&ControlDef::isCancel); });
}

int Window::ToPixelsX(int32_t twips) const {
  return static_cast<int>(std::lround(twips / TwipsPerPixelX()));
}

int Window::ToPixelsY(int32_t twips) const {
  return static_cast<int>(std::lround(twips / TwipsPerPixelY()));
}

QRect Window::ToPixels(const TwipsRect& r) const {
  return QRect(ToPixelsX(r.left), ToPixelsY(r.top), ToPixelsX(r.width), ToPixelsY(r.height));
}

QWidget* Window::Render(const ControlDef& def) {
  QWidget* widget = nullptr;
  switch (def.kind) {
    case ControlKind::Label:
      widget = RenderLabel(def);
      break;
    case ControlKind::Button:
      widget = RenderButton(def);
      break;
    case ControlKind::Image:
      widget = RenderImage(def);
      break;
  }
  widget->setObjectName(QString::fromStdString(def.id));  // for assistive tools
  widget->installEventFilter(this);
  widget->raise();  // a later control is drawn above an earlier one
  return widget;
}

QWidget* Window::RenderLabel(const ControlDef& def) {
  auto* label = new QLabel(ToQString(def.caption), this);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(ToQAlignment(def.alignment) | Qt::AlignTop);
  label->setAutoFillBackground(def.opaque);  // drawn over whatever lies beneath
  label->setFocusPolicy(Qt::NoFocus);
  if (def.font) label->setFont(ToQFont(*def.font));
  if (def.foreColor) {
    QPalette palette = label->palette();
    const Rgb& c = *def.foreColor;
    palette.setColor(QPalette::WindowText, QColor(c.red, c.green, c.blue));
    label->setPalette(palette);
  }
  label->setWordWrap(def.wordWrap);
  label->setGeometry(ToPixels(def.rect));
  if (def.autoSize) label->resize(label->sizeHint());
  return label;
}

QWidget* Window::RenderButton(const ControlDef& def) {
  auto* button = new QPushButton(ToQString(def.caption), this);  // "&x" gives Alt+X
  button->setGeometry(ToPixels(def.rect));
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoDefault(true);  // Enter chooses the button that has the focus
  button->setDefault(def.isDefault);
  if (def.font) button->setFont(ToQFont(*def.font));
  connect(button, &QPushButton::clicked, this, [this, &def] { Click(def); });
  return button;
}

QWidget* Window::RenderImage(const ControlDef& def) {
  auto* image = new QLabel(this);
  const QRect rect = ToPixels(def.rect);
  image->setGeometry(rect);
  image->setPixmap(Picture(def.picture).pixmap(rect.size()));
  image->setScaledContents(def.stretch);
  image->setFocusPolicy(Qt::NoFocus);
  return image;
}

const Window::Rendered* Window::Find(const std::string& id) const {
  for (const auto& c : controls_) {
    if (c.def->id == id) return &c;
  }
  return nullptr;
}

// A label that continues another's last line follows that text's end as this font wraps
// it, on the next line when it no longer fits beside it.
void Window::FollowTextOf(const std::string& id, QWidget* follower) {
  const Rendered* continued = Find(id);
  auto* label = continued ? qobject_cast<QLabel*>(continued->widget) : nullptr;
  if (!label) return;
  QPoint end = EndOfText(label->text(), label->font(), label->width());
  if (end.x() + follower->width() > label->width()) {
    end = QPoint(0, end.y() + QFontMetrics(label->font()).lineSpacing());
  }
  follower->move(label->pos() + end);
}

void Window::Show() {
  show();
  raise();
  activateWindow();
  if (std::exchange(shown_, true)) return;
  FocusFirstControl();
  if (events_) events_->StateChanged();  // the first display
}

void Window::Hide() {
  hide();
}

// The window hides itself when minimized, so the state is the window's own property: it
// never asks the window manager to iconify the window.
void Window::SetState(WindowState state) {
  state_ = state;
  if (events_) events_->StateChanged();
}

std::u16string Window::Caption() const {
  return FromQString(windowTitle());
}

void Window::Close() {
  if (!open_) return;
  open_ = false;
  close();
  QCoreApplication::exit(0);  // every running loop ends once its handlers have returned
}

void Window::RequestClose(CloseReason reason) {
  if (open_ && events_) events_->CloseRequested(reason);
}

void Window::FocusFirstControl() {
  const auto order = FocusOrder(layout_);
  if (order.empty()) return;
  if (const Rendered* first = Find(order.front()->id)) first->widget->setFocus(Qt::OtherFocusReason);
}

void Window::Click(const ControlDef& def) {
  if (events_) events_->Clicked(def.command);
}

void Window::ClickButton(bool ControlDef::*role) {
  for (const auto& c : controls_) {
    if (c.def->*role) {
      Click(*c.def);
      return;
    }
  }
}

// The close box, Close in the system menu and Alt+F4 ask the program; only the program's own
// Close closes the window.
void Window::closeEvent(QCloseEvent* event) {
  if (!open_) {
    event->accept();
    return;
  }
  event->ignore();
  RequestClose(CloseReason::User);
}

// A label that carries a command is clicked by the left button's release over it.
bool Window::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    for (const auto& c : controls_) {
      if (c.widget != watched || c.def->command == Command::None ||
          c.def->kind == ControlKind::Button) {
        continue;
      }
      if (mouse->button() == Qt::LeftButton &&
          c.widget->rect().contains(mouse->position().toPoint())) {
        Click(*c.def);
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace wl::qt
