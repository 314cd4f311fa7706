// The CLIPBOARD selection through Qt. While we own it, Qt serves our data to whoever asks, as
// long as events are handled.
#pragma once

#include <QMetaObject>

#include "platform/clipboard.h"
#include "platform/qt/x11_selection.h"

class QClipboard;

namespace wl::qt {

class Clipboard final : public wl::Clipboard {
 public:
  Clipboard();
  ~Clipboard() override;

  std::u16string Text() override;
  void SetText(const std::u16string& text) override;
  ClipboardSnapshot Save() override;
  void Restore(const ClipboardSnapshot& snapshot) override;
  uint64_t ChangeCount() override { return changes_; }

  // Qt's clipboard, whose change signal comes after this object has counted the change.
  QClipboard& Toolkit() { return clipboard_; }

 private:
  void Clear();
  void OnChanged();
  void CountOurWrite();

  QClipboard& clipboard_;
  QMetaObject::Connection watch_;
  x11::SelectionReader selection_;
  uint64_t changes_ = 1;
  unsigned long ourOwner_ = 0;  // the window through which we own the clipboard
};

}  // namespace wl::qt
