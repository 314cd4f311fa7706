// The clipboard: Unicode text, whole-content snapshots, and the system's change counter
// (GetClipboardSequenceNumber).
//
// A snapshot copies every format whose data lives in global memory. Formats held as GDI or
// other handles cannot be copied as bytes and are left out; the system rebuilds a bitmap from
// its device-independent form (CF_DIB), which is memory and is kept. A clipboard that another
// program holds open is tried again a few times before the call fails.
#pragma once

#include "platform/clipboard.h"
#include "platform/win32/win32.h"

namespace wl::win32 {

class Clipboard final : public wl::Clipboard {
 public:
  Clipboard();
  ~Clipboard() override;
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  std::u16string Text() override;
  void SetText(const std::u16string& text) override;
  ClipboardSnapshot Save() override;
  void Restore(const ClipboardSnapshot& snapshot) override;
  uint64_t ChangeCount() override;

 private:
  // The clipboard's owner after we write it: a hidden message-only window of our own.
  HWND owner_;
  // Keeps our replacement text, there for a moment only, out of the clipboard history and out
  // of the clipboard monitors of other programs. (What we give back goes back as it was.)
  UINT excludeFromHistory_;
};

}  // namespace wl::win32
