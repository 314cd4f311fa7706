// The fake clipboard: named formats and a change count, as the system keeps them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace wl::fake {

class Clipboard final : public wl::Clipboard {
 public:
  using Formats = std::map<std::string, std::vector<uint8_t>>;
  static constexpr char kTextFormat[] = "text/unicode";

  std::u16string Text() override;
  void SetText(const std::u16string& text) override;
  ClipboardSnapshot Save() override;
  void Restore(const ClipboardSnapshot& snapshot) override;
  uint64_t ChangeCount() override { return changes_; }

  // Another program (or the user) copies, replacing everything the clipboard held.
  void OtherProgramCopies(Formats formats);
  void OtherProgramCopiesText(const std::u16string& text);

  const Formats& Held() const { return formats_; }
  static std::vector<uint8_t> TextBytes(const std::u16string& text);
  static Formats TextFormats(const std::u16string& text) {
    return {{kTextFormat, TextBytes(text)}};
  }

 private:
  Formats formats_;
  uint64_t changes_ = 1;
};

}  // namespace wl::fake
