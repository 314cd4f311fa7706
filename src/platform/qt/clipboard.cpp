// The CLIPBOARD selection through Qt. While we own it, Qt serves our data to whoever asks, as
// long as events are pumped.
#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

#include "platform/qt/backend.h"
#include "platform/qt/x11_keyboard.h"
#include "platform/qt/x11_selection.h"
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

struct Counter {
  uint64_t value = 1;
  bool watching = false;
  unsigned long ourOwner = 0;  // the window through which we own the clipboard
};

Counter& Sequence() {
  static Counter counter;
  return counter;
}

// Another owner's change arrives as an event; our own writes count at once. Qt also notifies
// our own writes, some of them late: a change counts only when the owner then is not us.
QClipboard* Clipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!Sequence().watching) {
    Sequence().watching = true;
    QObject::connect(clipboard, &QClipboard::changed, clipboard, [](QClipboard::Mode mode) {
      if (mode != QClipboard::Clipboard) return;
      const unsigned long owner = x11::ClipboardOwner();
      if (owner == 0 || owner != Sequence().ourOwner) ++Sequence().value;
    });
  }
  return clipboard;
}

// After a write of ours the owner is our selection window (Qt keeps one for the program).
void CountOurWrite() {
  if (const unsigned long owner = x11::ClipboardOwner()) Sequence().ourOwner = owner;
  ++Sequence().value;
}

}  // namespace
}  // namespace wl::qt

namespace wl::clipboard {

// While another program owns the clipboard its text is asked for straight away; our own text,
// and text that the owner gives only in older forms, come through Qt.
std::u16string GetText() {
  QClipboard* clipboard = qt::Clipboard();
  if (!clipboard->ownsClipboard()) {
    if (auto utf8 = qt::x11::ClipboardUtf8(qt::kReadTimeout)) return Utf16(*utf8);
  }
  return qt::FromQString(clipboard->text(QClipboard::Clipboard));
}

void SetText(const std::u16string& text) {
  qt::Clipboard()->setText(qt::ToQString(text), QClipboard::Clipboard);
  qt::CountOurWrite();
}

void Clear() {
  qt::Clipboard()->clear(QClipboard::Clipboard);
  qt::CountOurWrite();
}

Snapshot Save() {
  Snapshot snapshot;
  const QMimeData* data = qt::Clipboard()->mimeData(QClipboard::Clipboard);
  if (!data) return snapshot;
  for (const QString& format : data->formats()) {
    if (qt::IsTransferTarget(format)) continue;
    const QByteArray bytes = data->data(format);
    snapshot.formats.push_back({format.toStdString(), {bytes.begin(), bytes.end()}});
  }
  return snapshot;
}

void Restore(const Snapshot& snapshot) {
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
  qt::Clipboard()->setMimeData(data, QClipboard::Clipboard);
  qt::CountOurWrite();
}

uint64_t SequenceNumber() {
  qt::Clipboard();
  return qt::Sequence().value;
}

}  // namespace wl::clipboard
