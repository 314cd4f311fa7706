// The system clipboard: Unicode text, whole-content snapshots, and a change counter.
// Reads and writes retry briefly while another program holds the clipboard open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wl::clipboard {

// Every format the clipboard held, copied out, so that it can be put back byte for byte.
struct Snapshot {
  struct Format {
    std::string name;  // the platform's name or number of the format
    std::vector<uint8_t> data;
    bool operator==(const Format&) const = default;
  };
  std::vector<Format> formats;
  bool operator==(const Snapshot&) const = default;
};

std::u16string GetText();  // empty when the clipboard holds no text
void SetText(const std::u16string& text);
void Clear();

Snapshot Save();
void Restore(const Snapshot& snapshot);  // an empty snapshot leaves the clipboard empty

// Changes whenever anyone, this program included, writes the clipboard.
uint64_t SequenceNumber();

}  // namespace wl::clipboard
