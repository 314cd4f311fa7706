// The CLIPBOARD selection. While we own it, Qt serves our data to whoever asks, as long as
// events are handled. Another program's data is read straight from it, each request bounded
// and waited for in the event loop: an owner that never answers delays a read by a fraction of
// a second and blocks nothing.
#pragma once

#include <QMetaObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clipboard.h"
#include "platform/qt/x11_selection.h"

class QClipboard;
class QEventLoop;
class QSocketNotifier;

namespace wl::qt {

// How long one request to another program's clipboard may take.
inline constexpr double kClipboardRequestTimeout = 0.3;
// How long the desktop's clipboard manager may take to copy what we own, at exit.
inline constexpr double kClipboardHandOverTimeout = 3.0;

class Clipboard final : public wl::Clipboard {
 public:
  Clipboard();
  ~Clipboard() override;

  std::u16string Text() override;
  void SetText(const std::u16string& text) override;
  void SetTemporaryText(const std::u16string& text) override;
  ClipboardSnapshot Save() override;
  void Restore(const ClipboardSnapshot& snapshot) override;
  uint64_t ChangeCount() override { return changes_; }
  std::optional<uint64_t> ReadCount() override { return reads_; }

  // Blocks, handling events, until the read count differs from `since`, someone else takes the
  // clipboard, or the time is up; returns whether it was read.
  bool AwaitRead(uint64_t since, double seconds);

  // Qt's clipboard, whose change signal comes after this object has counted the change.
  QClipboard& Toolkit() { return clipboard_; }

  enum class HandOver { NothingOwned, Taken, NotTaken };
  // What we own on the clipboard dies with the program: at a clean exit the desktop's
  // clipboard manager, if there is one, is asked to keep it.
  HandOver HandToManager();

 private:
  struct Waiting {
    const std::function<bool()>* answered;
    QEventLoop* loop;
  };

  class TemporaryText;

  void Clear();
  void CountRead();
  void OnChanged();
  void CountOurWrite();
  unsigned long Owner();
  bool AwaitAnswer(const std::function<bool()>& answered, double seconds);
  void WakeAnswered();
  ClipboardSnapshot SaveOwn();
  ClipboardSnapshot SaveForeign();
  std::u16string ForeignText();

  QClipboard& clipboard_;
  QMetaObject::Connection watch_;
  x11::SelectionReader selection_;
  std::vector<Waiting> waiting_;  // the reads under way, innermost last
  std::unique_ptr<QSocketNotifier> answers_;
  uint64_t changes_ = 1;
  uint64_t reads_ = 0;
  bool readingOurOwn_ = false;   // our own reads of what we own are not the program's
  std::vector<QEventLoop*> readWaits_;  // the waits for a read under way, innermost last
  unsigned long ourOwner_ = 0;  // the window through which we own the clipboard
};

}  // namespace wl::qt
