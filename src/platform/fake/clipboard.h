// The fake clipboard: named formats and a change count, as the system keeps them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace wl::fake {

class Clipboard final : public wl::Clipboard {
 public:
  using Formats = std::map<std::string, std::vector<uint8_t>>;
  static constexpr char kTextFormat[] = "text/unicode";
  // Beside our temporary text, for clipboard managers to leave it out.
  static constexpr char kTemporaryMark[] = "temporary";

  std::u16string Text() override;
  void SetText(const std::u16string& text) override;
  void SetTemporaryText(const std::u16string& text) override;
  ClipboardSnapshot Save() override;
  void Restore(const ClipboardSnapshot& snapshot) override;
  uint64_t ChangeCount() override { return changes_; }
  std::optional<uint64_t> ReadCount() override { return reads_; }

  // Another program (or the user) copies, replacing everything the clipboard held.
  void OtherProgramCopies(Formats formats);
  void OtherProgramCopiesText(const std::u16string& text);
  // Another program reads the text, as its paste does; a read of our temporary text counts.
  std::u16string OtherProgramReadsText();

  const Formats& Held() const { return formats_; }
  static std::vector<uint8_t> TextBytes(const std::u16string& text);
  static Formats TextFormats(const std::u16string& text) {
    return {{kTextFormat, TextBytes(text)}};
  }

 private:
  Formats formats_;
  uint64_t changes_ = 1;
  uint64_t reads_ = 0;
  uint64_t temporaryChange_ = 0;  // the change that put our temporary text there
};

}  // namespace wl::fake
