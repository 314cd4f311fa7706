#include "platform/fake/foreground.h"

#include <algorithm>

#include "platform/text.h"

namespace wl::fake {

Foreground::Foreground(Clock& clock, Clipboard& clipboard, Keyboard& keyboard)
    : clock_(clock), clipboard_(clipboard), keyboard_(keyboard) {
  keyboard_.foreground = [this](KeyEvent event) { Hear(event); };
}

void Foreground::Open(std::u16string newText, size_t start, size_t length) {
  open_ = true;
  text = std::move(newText);
  selectionStart = std::min(start, text.size());
  selectionLength = std::min(length, text.size() - selectionStart);
}

std::u16string Foreground::Selection() const {
  return text.substr(selectionStart, selectionLength);
}

std::optional<std::u16string> Foreground::OwnSelection() {
  if (!open_ || !ownsSelection) return std::nullopt;
  return Selection();
}

void Foreground::Hear(KeyEvent event) {
  if (!event.text.empty()) {
    if (!open_) return;
    std::string modifiers;
    if (keyboard_.Down(Key::Control)) modifiers += "Ctrl+";
    if (keyboard_.Down(Key::Alt)) modifiers += "Alt+";
    if (modifiers.empty()) return Insert(event.text);
    typedWithModifiers.push_back(modifiers + Utf8(event.text));
    return;
  }
  static constexpr const char* kLetters[] = {nullptr, nullptr, "C", "V", "Insert"};
  const char* letter = kLetters[static_cast<size_t>(event.key)];
  if (!open_ || event.up || !letter) return;
  std::string combo;
  if (keyboard_.Down(Key::Control)) combo += "Ctrl+";
  if (keyboard_.Down(Key::Alt)) combo += "Alt+";
  combo += letter;
  shortcutsSeen.push_back(combo);
  if (combo == "Ctrl+Insert" || (combo == "Ctrl+C" && !terminal)) Copy();
  if (combo == "Ctrl+V" && !terminal) Paste();
}

// The copy is written when it lands, from the selection as it stood at the keystroke.
void Foreground::Copy() {
  if (selectionLength == 0) return;
  clock_.After(copyDelay,
               [this, copied = Selection()] { clipboard_.OtherProgramCopiesText(copied); });
}

// The paste reads the clipboard when it lands and replaces the selection (or inserts at the
// caret); a clipboard without text pastes nothing.
void Foreground::Paste() {
  clock_.After(pasteDelay, [this] {
    if (!clipboard_.Held().contains(Clipboard::kTextFormat)) return;
    Insert(clipboard_.OtherProgramReadsText());
  });
}

void Foreground::Insert(const std::u16string& inserted) {
  text.replace(selectionStart, selectionLength, inserted);
  selectionStart += inserted.size();
  selectionLength = 0;
}

}  // namespace wl::fake
