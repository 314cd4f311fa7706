#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>
#include <QSocketNotifier>
#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/qt/backend.h"
#include "platform/qt/event_loop.h"
#include "platform/scoped_flag.h"
#include "platform/text.h"

namespace wl::qt {
namespace {

using Outcome = x11::SelectionReader::Outcome;

// Targets that describe the selection or steer its transfer rather than carry data, and those
// that name the server's resources (a pixmap, a window) rather than hold bytes. Qt's own image
// format is its decoding of the owner's image targets, not a target itself.
bool IsTransferTarget(std::string_view name) {
  static constexpr std::string_view skip[] = {
      "TARGETS", "TIMESTAMP", "MULTIPLE", "SAVE_TARGETS", "DELETE", "INCR",
      "PIXMAP",  "BITMAP",    "DRAWABLE", "COLORMAP",     "WINDOW", "application/x-qt-image"};
  return std::find(std::begin(skip), std::end(skip), name) != std::end(skip);
}

// Text goes under the toolkit's name for it, "text/plain" (UTF-8), which the toolkit offers
// again in every form when it serves the clipboard; the older forms of the same text are not
// kept beside it.
constexpr char kTextFormat[] = "text/plain";
bool IsOlderTextForm(std::string_view name) {
  return name == "STRING" || name == "TEXT" || name == "COMPOUND_TEXT" || name == "C_STRING";
}

std::string Latin1ToUtf8(const std::vector<uint8_t>& bytes) {
  std::string utf8;
  for (const uint8_t byte : bytes) AppendUtf8(utf8, byte);
  return utf8;
}

// The forms in which another program's text is asked for, best first.
struct TextForm {
  const char* target;
  bool latin1;
};
constexpr TextForm kTextForms[] = {{"UTF8_STRING", false},
                                   {"text/plain;charset=utf-8", false},
                                   {"STRING", true},
                                   {kTextFormat, false}};

// The mark that clipboard managers honour: content they do not record.
constexpr char kManagerHint[] = "x-kde-passwordManagerHint";

}  // namespace

// Our text on the clipboard for a paste: marked for clipboard managers, and each time someone
// fetches the text (Qt asks for it as it answers their request) the clipboard counts a read.
class Clipboard::TemporaryText final : public QMimeData {
 public:
  TemporaryText(const QString& text, Clipboard& clipboard) : clipboard_(clipboard) {
    setText(text);
    setData(kManagerHint, "secret");
  }

 protected:
  QVariant retrieveData(const QString& type, QMetaType metaType) const override {
    if (type.startsWith(u"text/")) clipboard_.CountRead();
    return QMimeData::retrieveData(type, metaType);
  }

 private:
  Clipboard& clipboard_;
};

// Connected first, so that every later connection to the change signal sees the new count.
Clipboard::Clipboard()
    : clipboard_(*QGuiApplication::clipboard()),
      selection_([this](const std::function<bool()>& answered, double seconds) {
        return AwaitAnswer(answered, seconds);
      }) {
  watch_ = QObject::connect(&clipboard_, &QClipboard::changed, [this](QClipboard::Mode mode) {
    if (mode == QClipboard::Clipboard) OnChanged();
  });
  if (selection_.Descriptor() < 0) return;
  answers_ = std::make_unique<QSocketNotifier>(selection_.Descriptor(), QSocketNotifier::Read);
  QObject::connect(answers_.get(), &QSocketNotifier::activated, answers_.get(), [this] {
    selection_.TakeAnswers();
    WakeAnswered();
  });
}

// Qt's clipboard lives on with the application.
Clipboard::~Clipboard() {
  QObject::disconnect(watch_);
}

// Blocks in a loop of its own until the answer is there or the time is up. A read may start
// inside another one's wait (a gesture inside a gesture); whichever takes an answer off the
// connection wakes the read it belongs to.
bool Clipboard::AwaitAnswer(const std::function<bool()>& answered, double seconds) {
  QEventLoop loop;
  waiting_.push_back({&answered, &loop});
  const bool result = BlockUntil(loop, seconds, answered);
  waiting_.pop_back();
  WakeAnswered();
  return result;
}

void Clipboard::WakeAnswered() {
  for (const Waiting& waiting : waiting_) {
    if ((*waiting.answered)()) waiting.loop->quit();
  }
}

unsigned long Clipboard::Owner() {
  const unsigned long owner = selection_.ClipboardOwner();
  WakeAnswered();
  return owner;
}

// Another owner's change arrives as an event; our own writes count at once. Qt also notifies
// our own writes, some of them late: a change counts only when the owner then is not us.
void Clipboard::OnChanged() {
  const unsigned long owner = Owner();
  if (owner == 0 || owner != ourOwner_) ++changes_;
}

// After a write of ours the owner is our selection window (Qt keeps one for the program).
void Clipboard::CountOurWrite() {
  if (const unsigned long owner = Owner()) ourOwner_ = owner;
  ++changes_;
}

// Our own text comes from Qt, without asking the X server.
std::u16string Clipboard::Text() {
  if (clipboard_.ownsClipboard()) {
    const ScopedFlag own(readingOurOwn_);  // our own read of what we own is not a paste
    return FromQString(clipboard_.text(QClipboard::Clipboard));
  }
  return ForeignText();
}

// An owner that does not answer at all is not asked again in another form.
std::u16string Clipboard::ForeignText() {
  for (const TextForm& form : kTextForms) {
    const auto data = selection_.ClipboardData(form.target, kClipboardRequestTimeout);
    if (data.outcome == Outcome::NoAnswer) return {};
    if (data.outcome == Outcome::Refused) continue;
    if (form.latin1) return Utf16(Latin1ToUtf8(data.bytes));
    return Utf16(
        std::string_view(reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()));
  }
  return {};
}

void Clipboard::SetText(const std::u16string& text) {
  clipboard_.setText(ToQString(text), QClipboard::Clipboard);
  CountOurWrite();
}

void Clipboard::SetTemporaryText(const std::u16string& text) {
  clipboard_.setMimeData(new TemporaryText(ToQString(text), *this), QClipboard::Clipboard);
  CountOurWrite();
}

void Clipboard::CountRead() {
  if (readingOurOwn_) return;
  ++reads_;
  for (QEventLoop* wait : readWaits_) wait->quit();
}

bool Clipboard::AwaitRead(uint64_t since, double seconds) {
  const uint64_t changes = changes_;
  QEventLoop loop;
  QObject::connect(&clipboard_, &QClipboard::changed, &loop, [&] {
    if (changes_ != changes) loop.quit();
  });
  readWaits_.push_back(&loop);
  BlockUntil(loop, seconds, [&] { return reads_ != since || changes_ != changes; });
  readWaits_.pop_back();
  return reads_ != since;
}

void Clipboard::Clear() {
  clipboard_.clear(QClipboard::Clipboard);
  CountOurWrite();
}

ClipboardSnapshot Clipboard::Save() {
  return clipboard_.ownsClipboard() ? SaveOwn() : SaveForeign();
}

// What we put there ourselves, as we put it.
ClipboardSnapshot Clipboard::SaveOwn() {
  const ScopedFlag own(readingOurOwn_);  // not a paste
  ClipboardSnapshot snapshot;
  const QMimeData* data = clipboard_.mimeData(QClipboard::Clipboard);
  if (!data) return snapshot;
  for (const QString& format : data->formats()) {
    if (IsTransferTarget(format.toStdString())) continue;
    const QByteArray bytes = data->data(format);
    snapshot.formats.push_back({format.toStdString(), {bytes.begin(), bytes.end()}});
  }
  return snapshot;
}

// Every target the owner gives, as far as it answers: the first request that goes unanswered
// ends the save with what was read until then (the rest would only wait as long again).
ClipboardSnapshot Clipboard::SaveForeign() {
  ClipboardSnapshot snapshot;
  const auto targets = selection_.ClipboardTargets(kClipboardRequestTimeout);
  if (!targets) return snapshot;
  const bool hasUtf8 = std::ranges::count(*targets, "UTF8_STRING") > 0;
  std::vector<std::string> order;
  if (hasUtf8) order.push_back("UTF8_STRING");
  for (const std::string& target : *targets) {
    if (IsTransferTarget(target) || target == "UTF8_STRING") continue;
    if (IsOlderTextForm(target) && (hasUtf8 || target != "STRING")) continue;
    order.push_back(target);
  }
  const auto saved = [&](std::string_view name) {
    return std::ranges::any_of(snapshot.formats, [&](const auto& f) { return f.name == name; });
  };
  for (const std::string& target : order) {
    const bool text = target == "UTF8_STRING" || target == "STRING";
    const std::string name = text ? kTextFormat : target;
    if (saved(name)) continue;
    auto data = selection_.ClipboardData(target, kClipboardRequestTimeout);
    if (data.outcome == Outcome::NoAnswer) break;
    if (data.outcome == Outcome::Refused) continue;
    if (target == "STRING") {
      const std::string utf8 = Latin1ToUtf8(data.bytes);
      data.bytes.assign(utf8.begin(), utf8.end());
    }
    snapshot.formats.push_back({name, std::move(data.bytes)});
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

// Either way nothing is left for the toolkit's own hand-over as the application goes, which
// would wait for the manager once more: the manager's taking over reaches the toolkit first, and
// what no manager took is given up now.
Clipboard::HandOver Clipboard::HandToManager() {
  if (!clipboard_.ownsClipboard()) return HandOver::NothingOwned;
  if (!selection_.HandClipboardToManager(kClipboardHandOverTimeout)) {
    if (clipboard_.ownsClipboard()) clipboard_.clear(QClipboard::Clipboard);
    return HandOver::NotTaken;
  }
  QEventLoop loop;
  QObject::connect(&clipboard_, &QClipboard::changed, &loop, [&] { loop.quit(); });
  BlockUntil(loop, kClipboardRequestTimeout, [&] { return !clipboard_.ownsClipboard(); });
  return HandOver::Taken;
}

}  // namespace wl::qt
