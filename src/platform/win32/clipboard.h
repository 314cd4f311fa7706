// The clipboard: Unicode text, whole-content snapshots, and the system's change counter
// (GetClipboardSequenceNumber).
//
// A snapshot copies every format whose data lives in global memory. Formats held as GDI or
// other handles cannot be copied as bytes and are left out; the system rebuilds a bitmap from
// its device-independent form (CF_DIB), which is memory and is kept. A clipboard that another
// program holds open is tried again a few times before the call fails.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
  // Offered by delayed rendering: the system asks us for the text (WM_RENDERFORMAT) when a
  // program reads it, also as the ANSI or OEM text it makes from ours, and only that counts as
  // a read. A program that lists the formats or fetches the marks (whose data is there already)
  // is answered without us.
  void SetTemporaryText(const std::u16string& text) override;
  ClipboardSnapshot Save() override;
  void Restore(const ClipboardSnapshot& snapshot) override;
  uint64_t ChangeCount() override;
  std::optional<uint64_t> ReadCount() override { return reads_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  void Render();
  void RenderBeforeExit();

  // The clipboard's owner after we write it: a hidden message-only window of our own, which
  // renders our temporary text.
  HWND owner_;
  // Registered formats that keep our temporary text out of the clipboard history, the cloud
  // clipboard and the monitors of other programs. (What we give back goes back as it was.)
  UINT excludeFromMonitors_;
  UINT includeInHistory_;
  UINT uploadToCloud_;
  std::u16string temporary_;  // the text rendered on request while it is ours
  uint64_t reads_ = 0;
  bool readingOurOwn_ = false;  // our own reads of what we own are not a paste
};

}  // namespace wl::win32
