// The fake clipboard: named formats and a change counter, as the system keeps them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace wl::fake {

inline constexpr char kTextFormat[] = "text/unicode";

struct ClipboardState {
  std::map<std::string, std::vector<uint8_t>> formats;
  uint64_t sequence = 1;
};

ClipboardState& Clipboard();

// Another program (or the user) puts this on the clipboard, replacing what was there.
void OtherProgramCopies(std::map<std::string, std::vector<uint8_t>> formats);
void OtherProgramCopiesText(const std::u16string& text);
std::vector<uint8_t> TextBytes(const std::u16string& text);

}  // namespace wl::fake
