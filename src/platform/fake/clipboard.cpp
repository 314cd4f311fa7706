#include "platform/fake/clipboard.h"

#include <cstring>

namespace wl::fake {

std::vector<uint8_t> Clipboard::TextBytes(const std::u16string& text) {
  std::vector<uint8_t> bytes(text.size() * sizeof(char16_t));
  if (!bytes.empty()) std::memcpy(bytes.data(), text.data(), bytes.size());
  return bytes;
}

std::u16string Clipboard::Text() {
  const auto it = formats_.find(kTextFormat);
  if (it == formats_.end()) return {};
  std::u16string text(it->second.size() / sizeof(char16_t), u'\0');
  if (!text.empty()) std::memcpy(text.data(), it->second.data(), text.size() * sizeof(char16_t));
  return text;
}

void Clipboard::SetText(const std::u16string& text) {
  OtherProgramCopies(TextFormats(text));
}

void Clipboard::SetTemporaryText(const std::u16string& text) {
  Formats formats = TextFormats(text);
  formats[kTemporaryMark] = {};
  OtherProgramCopies(std::move(formats));
  temporaryChange_ = changes_;
}

std::u16string Clipboard::OtherProgramReadsText() {
  if (changes_ == temporaryChange_) ++reads_;
  return Text();
}

ClipboardSnapshot Clipboard::Save() {
  ClipboardSnapshot snapshot;
  for (const auto& [name, data] : formats_) snapshot.formats.push_back({name, data});
  return snapshot;
}

void Clipboard::Restore(const ClipboardSnapshot& snapshot) {
  Formats formats;
  for (const auto& format : snapshot.formats) formats[format.name] = format.data;
  OtherProgramCopies(std::move(formats));
}

void Clipboard::OtherProgramCopies(Formats formats) {
  formats_ = std::move(formats);
  ++changes_;
}

void Clipboard::OtherProgramCopiesText(const std::u16string& text) {
  OtherProgramCopies(TextFormats(text));
}

}  // namespace wl::fake
