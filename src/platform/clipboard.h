// The system clipboard: Unicode text, whole-content snapshots, and a change counter.
// Reads and writes retry briefly while another program holds the clipboard open.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wl {

// Every format the clipboard held, copied out, so that it can be put back byte for byte.
struct ClipboardSnapshot {
  struct Format {
    std::string name;  // the platform's name or number of the format
    std::vector<uint8_t> data;
    bool operator==(const Format&) const = default;
  };
  std::vector<Format> formats;
  bool operator==(const ClipboardSnapshot&) const = default;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The text as this program reads it; empty when the clipboard holds no text.
  virtual std::u16string Text() = 0;
  virtual void SetText(const std::u16string& text) = 0;
  // Puts our text there for a moment only (a paste), marked for clipboard managers and the
  // system's history to leave out.
  virtual void SetTemporaryText(const std::u16string& text) { SetText(text); }
  // Every format byte for byte, as the owner gave it: nothing is decoded.
  virtual ClipboardSnapshot Save() = 0;
  // An empty snapshot leaves the clipboard empty.
  virtual void Restore(const ClipboardSnapshot& snapshot) = 0;
  // Changes whenever anyone, this program included, writes the clipboard.
  virtual uint64_t ChangeCount() = 0;
  // How many times other programs have fetched the text that SetTemporaryText put there (its
  // data, in any of its text types; a request for the list of types is no fetch), counted on
  // across texts; nothing when this clipboard cannot tell (the paste then gives the clipboard
  // back after a fixed pause). A fetch that has started is served to its end, also after the
  // clipboard was given back.
  virtual std::optional<uint64_t> ReadCount() { return std::nullopt; }
};

}  // namespace wl
