// The system clipboard: Unicode text, whole-content snapshots, and a change counter.
// Reads and writes retry briefly while another program holds the clipboard open.
#pragma once

#include <cstdint>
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
  virtual std::u16string Text() = 0;  // empty when the clipboard holds no text
  virtual void SetText(const std::u16string& text) = 0;
  virtual ClipboardSnapshot Save() = 0;
  // An empty snapshot leaves the clipboard empty.
  virtual void Restore(const ClipboardSnapshot& snapshot) = 0;
  // Changes whenever anyone, this program included, writes the clipboard.
  virtual uint64_t ChangeCount() = 0;
};

}  // namespace wl
