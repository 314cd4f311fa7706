#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

#include "platform/qt/backend.h"
#include "platform/text.h"

namespace wl::qt {
namespace {

// Targets that describe the selection or steer its transfer rather than carry data.
// Qt's own image format is its decoding of the owner's image targets, not a target itself.
bool IsTransferTarget(const QString& name) {
  static const QSet<QString> skip = {u"TARGETS"_qs,
                                     u"TIMESTAMP"_qs,
                                     u"MULTIPLE"_qs,
                                     u"SAVE_TARGETS"_qs,
                                     u"DELETE"_qs,
                                     u"INCR"_qs,
                                     u"application/x-qt-image"_qs};
  return skip.contains(name);
}

constexpr double kReadTimeout = 1.0;

}  // namespace

// Connected first, so that every later connection to the change signal sees the new count.
Clipboard::Clipboard() : clipboard_(*QGuiApplication::clipboard()) {
  watch_ = QObject::connect(&clipboard_, &QClipboard::changed, [this](QClipboard::Mode mode) {
    if (mode == QClipboard::Clipboard) OnChanged();
  });
}

// Qt's clipboard lives on with the application.
Clipboard::~Clipboard() {
  QObject::disconnect(watch_);
}

// Another owner's change arrives as an event; our own writes count at once. Qt also notifies
// our own writes, some of them late: a change counts only when the owner then is not us.
void Clipboard::OnChanged() {
  const unsigned long owner = selection_.ClipboardOwner();
  if (owner == 0 || owner != ourOwner_) ++changes_;
}

// After a write of ours the owner is our selection window (Qt keeps one for the program).
void Clipboard::CountOurWrite() {
  if (const unsigned long owner = selection_.ClipboardOwner()) ourOwner_ = owner;
  ++changes_;
}

// While another program owns the clipboard its text is asked for straight away; our own text,
// and text that the owner gives only in older forms, come through Qt.
std::u16string Clipboard::Text() {
  if (!clipboard_.ownsClipboard()) {
    if (auto utf8 = selection_.ClipboardUtf8(kReadTimeout)) return Utf16(*utf8);
  }
  return FromQString(clipboard_.text(QClipboard::Clipboard));
}

void Clipboard::SetText(const std::u16string& text) {
  clipboard_.setText(ToQString(text), QClipboard::Clipboard);
  CountOurWrite();
}

void Clipboard::Clear() {
  clipboard_.clear(QClipboard::Clipboard);
  CountOurWrite();
}

ClipboardSnapshot Clipboard::Save() {
  ClipboardSnapshot snapshot;
  const QMimeData* data = clipboard_.mimeData(QClipboard::Clipboard);
  if (!data) return snapshot;
  for (const QString& format : data->formats()) {
    if (IsTransferTarget(format)) continue;
    const QByteArray bytes = data->data(format);
    snapshot.formats.push_back({format.toStdString(), {bytes.begin(), bytes.end()}});
  }
  return snapshot;
}

void Clipboard::Restore(const ClipboardSnapshot& snapshot) {
  if (snapshot.formats.empty()) {
    Clear();
    return;
  }
  auto* data = new QMimeData;
  for (const auto& format : snapshot.formats) {
    data->setData(QString::fromStdString(format.name),
                  QByteArray(reinterpret_cast<const char*>(format.data.data()),
                             static_cast<qsizetype>(format.data.size())));
  }
  clipboard_.setMimeData(data, QClipboard::Clipboard);
  CountOurWrite();
}

}  // namespace wl::qt
