#include "platform/qt/help_form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/backend.h"

namespace wl::qt {
namespace {

constexpr double kTwipsPerInch = 1440.0;

// Faces of the window's era, mapped to the nearest faces a Linux desktop has: the same
// metrics where a metric-compatible face exists, the same point size always.
void MapOldFaces() {
  static const bool mapped = [] {
    const QStringList sans = {u"Liberation Sans"_qs, u"Arimo"_qs, u"DejaVu Sans"_qs,
                              u"Sans Serif"_qs};
    QFont::insertSubstitutions(u"MS Sans Serif"_qs, sans);
    QFont::insertSubstitutions(u"Arial"_qs, sans);
    return true;
  }();
  (void)mapped;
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

int16_t MouseButtons(Qt::MouseButtons buttons) {
  int16_t out = 0;
  if (buttons & Qt::LeftButton) out |= 1;
  if (buttons & Qt::RightButton) out |= 2;
  if (buttons & Qt::MiddleButton) out |= 4;
  return out;
}

int16_t ShiftState(Qt::KeyboardModifiers modifiers) {
  int16_t out = 0;
  if (modifiers & Qt::ShiftModifier) out |= 1;
  if (modifiers & Qt::ControlModifier) out |= 2;
  if (modifiers & Qt::AltModifier) out |= 4;
  return out;
}

}  // namespace

HelpForm::HelpForm(const FormLayout& layout, FormEvents& events)
    : QWidget(nullptr), events_(events), layout_(layout) {
  MapOldFaces();
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (layout.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (layout.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (layout.maxButton) flags |= Qt::WindowMaximizeButtonHint;
  setWindowFlags(flags);
  setWindowTitle(ToQString(layout.caption));
  setWindowIcon(Picture(layout.icon));
  setObjectName(QString::fromStdString(layout.name));

  const QRect client(ToPixelsX(layout.left), ToPixelsY(layout.top), ToPixelsX(layout.clientWidth),
                     ToPixelsY(layout.clientHeight));
  if (layout.fixedSingleBorder) setFixedSize(client.size());
  setGeometry(client);
  setMouseTracking(true);
  installEventFilter(this);

  for (const auto& def : layout.controls) controls_.push_back({&def, Render(def)});

  for (const auto& c : controls_) {
    if (c.def->continues) FollowTextOf(*c.def->continues, c.widget);
  }

  // Tab moves between the controls that take the focus, in their tab order.
  QWidget* previous = nullptr;
  for (const ControlDef* def : FocusOrder(layout)) {
    for (const auto& c : controls_) {
      if (c.def != def) continue;
      if (previous) setTabOrder(previous, c.widget);
      previous = c.widget;
    }
  }

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { ClickButton(&ControlDef::isCancel); });
}

float HelpForm::TwipsPerPixelX() const {
  return static_cast<float>(kTwipsPerInch /
                            QGuiApplication::primaryScreen()->logicalDotsPerInchX());
}

float HelpForm::TwipsPerPixelY() const {
  return static_cast<float>(kTwipsPerInch /
                            QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

int HelpForm::ToPixelsX(int32_t twips) const {
  return static_cast<int>(std::lround(twips / TwipsPerPixelX()));
}

int HelpForm::ToPixelsY(int32_t twips) const {
  return static_cast<int>(std::lround(twips / TwipsPerPixelY()));
}

QRect HelpForm::ToPixels(const TwipsRect& r) const {
  return QRect(ToPixelsX(r.left), ToPixelsY(r.top), ToPixelsX(r.width), ToPixelsY(r.height));
}

QWidget* HelpForm::Render(const ControlDef& def) {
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
  widget->setObjectName(QString::fromStdString(def.name) +
                        (def.index >= 0 ? u"(%1)"_qs.arg(def.index) : QString()));
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
  widget->raise();  // a later control is drawn above an earlier one
  return widget;
}

QWidget* HelpForm::RenderLabel(const ControlDef& def) {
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

QWidget* HelpForm::RenderButton(const ControlDef& def) {
  auto* button = new QPushButton(ToQString(def.caption), this);  // "&x" gives Alt+X
  button->setGeometry(ToPixels(def.rect));
  button->setFocusPolicy(Qt::StrongFocus);
  button->setAutoDefault(true);  // Enter chooses the button that has the focus
  button->setDefault(def.isDefault);
  if (def.font) button->setFont(ToQFont(*def.font));
  const ControlId id{def.name, def.index};
  connect(button, &QPushButton::clicked, this, [this, id] { events_.Click(id); });
  return button;
}

QWidget* HelpForm::RenderImage(const ControlDef& def) {
  auto* image = new QLabel(this);
  const QRect rect = ToPixels(def.rect);
  image->setGeometry(rect);
  image->setPixmap(Picture(def.picture).pixmap(rect.size()));
  image->setScaledContents(def.stretch);
  image->setFocusPolicy(Qt::NoFocus);
  return image;
}

// A label that continues another's last line follows that text's end as this font wraps
// it, on the next line when it no longer fits beside it.
void HelpForm::FollowTextOf(const ControlRef& ref, QWidget* follower) {
  for (const auto& c : controls_) {
    if (c.def->name != ref.name || c.def->index != ref.index) continue;
    auto* label = qobject_cast<QLabel*>(c.widget);
    if (!label) return;
    QPoint end = EndOfText(label->text(), label->font(), label->width());
    if (end.x() + follower->width() > label->width()) {
      end = QPoint(0, end.y() + QFontMetrics(label->font()).lineSpacing());
    }
    follower->move(label->pos() + end);
    return;
  }
}

void HelpForm::FocusFirstControl() {
  const auto order = FocusOrder(layout_);
  if (order.empty()) return;
  for (const auto& c : controls_) {
    if (c.def == order.front()) c.widget->setFocus(Qt::OtherFocusReason);
  }
}

void HelpForm::ClickButton(bool ControlDef::*role) {
  for (const auto& c : controls_) {
    if (c.def->*role) {
      events_.Click({c.def->name, c.def->index});
      return;
    }
  }
}

// The close box, Close in the system menu and Alt+F4 ask the form's code; only the form's
// own destruction closes the window.
void HelpForm::closeEvent(QCloseEvent* event) {
  if (closing_) {
    event->accept();
    return;
  }
  event->ignore();
  events_.CloseRequested(kFormControlMenu);
}

void HelpForm::RaiseMouseMove(QMouseEvent* event) {
  const QPointF at = mapFromGlobal(event->globalPosition());
  events_.MouseMove(MouseButtons(event->buttons()), ShiftState(event->modifiers()),
                    static_cast<float>(at.x() * TwipsPerPixelX()),
                    static_cast<float>(at.y() * TwipsPerPixelY()));
}

bool HelpForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    RaiseMouseMove(static_cast<QMouseEvent*>(event));
    return false;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    for (const auto& c : controls_) {
      if (c.widget != watched || !c.def->clickable || c.def->kind == ControlKind::Button) continue;
      if (mouse->button() == Qt::LeftButton &&
          c.widget->rect().contains(mouse->position().toPoint())) {
        events_.Click({c.def->name, c.def->index});
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace wl::qt
