#include "platform/fake/fake_clipboard.h"

#include <cstring>

#include "platform/fake/desktop.h"

namespace wl::fake {
namespace {
ResetRegistration reset([] { Clipboard() = ClipboardState{}; });
}  // namespace

ClipboardState& Clipboard() {
  static ClipboardState state;
  return state;
}

std::vector<uint8_t> TextBytes(const std::u16string& text) {
  std::vector<uint8_t> bytes(text.size() * 2);
  std::memcpy(bytes.data(), text.data(), bytes.size());
  return bytes;
}

void OtherProgramCopies(std::map<std::string, std::vector<uint8_t>> formats) {
  Clipboard().formats = std::move(formats);
  ++Clipboard().sequence;
}

void OtherProgramCopiesText(const std::u16string& text) {
  OtherProgramCopies({{kTextFormat, TextBytes(text)}});
}

}  // namespace wl::fake

namespace wl::clipboard {

using fake::Clipboard;
using fake::Record;

std::u16string GetText() {
  Record("Clipboard.GetText");
  auto it = Clipboard().formats.find(fake::kTextFormat);
  if (it == Clipboard().formats.end()) return {};
  std::u16string text(it->second.size() / 2, u'\0');
  std::memcpy(text.data(), it->second.data(), text.size() * 2);
  return text;
}

void SetText(const std::u16string& text) {
  Record("Clipboard.SetText");
  Clipboard().formats = {{fake::kTextFormat, fake::TextBytes(text)}};
  ++Clipboard().sequence;
}

void Clear() {
  Record("Clipboard.Clear");
  Clipboard().formats.clear();
  ++Clipboard().sequence;
}

Snapshot Save() {
  Record("Clipboard.Save");
  Snapshot snapshot;
  for (const auto& [name, data] : Clipboard().formats) snapshot.formats.push_back({name, data});
  return snapshot;
}

void Restore(const Snapshot& snapshot) {
  Record("Clipboard.Restore");
  Clipboard().formats.clear();
  for (const auto& format : snapshot.formats) Clipboard().formats[format.name] = format.data;
  ++Clipboard().sequence;
}

uint64_t SequenceNumber() {
  return Clipboard().sequence;
}

}  // namespace wl::clipboard
