#include "platform/fake/fake_foreground.h"

#include <algorithm>
#include <cstring>

#include "platform/fake/desktop.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_user32.h"
#include "platform/text.h"

namespace wl::fake {
namespace {

ResetRegistration reset([] { Foreground() = ForegroundState{}; });

constexpr uint8_t kControl = 17, kAlt = 18, kC = 67, kV = 86;

bool Down(int32_t vk) {
  return Keyboard().down[vk];
}

std::string Shortcut(char letter) {
  std::string combo;
  if (Down(kControl)) combo += "Ctrl+";
  if (Down(kAlt)) combo += "Alt+";
  return combo + letter;
}

// The copy is written when it lands, from the selection as it stood at the keystroke.
void Copy() {
  const ForegroundState& program = Foreground();
  if (program.selectionLength == 0) return;
  const std::u16string selection = ForegroundSelection();
  After(program.copyDelay, [selection] {
    Record("Foreground.Copy");
    OtherProgramCopiesText(selection);
  });
}

// The paste reads the clipboard when it lands, replacing the selection (or inserting at the
// caret); a clipboard without text pastes nothing.
void Paste() {
  After(Foreground().pasteDelay, [] {
    auto it = Clipboard().formats.find(kTextFormat);
    if (it == Clipboard().formats.end()) return;
    std::u16string pasted(it->second.size() / 2, u'\0');
    std::memcpy(pasted.data(), it->second.data(), pasted.size() * 2);
    Record("Foreground.Paste(" + Utf8(pasted) + ")");
    ForegroundState& program = Foreground();
    program.text.replace(program.selectionStart, program.selectionLength, pasted);
    program.selectionStart += pasted.size();
    program.selectionLength = 0;
  });
}

void HearKey(uint8_t vk, bool up) {
  if (up || !Foreground().open || (vk != kC && vk != kV)) return;
  const std::string combo = Shortcut(vk == kC ? 'C' : 'V');
  Foreground().shortcutsSeen.push_back(combo);
  if (combo == "Ctrl+C") Copy();
  if (combo == "Ctrl+V") Paste();
}

}  // namespace

ForegroundState& Foreground() {
  static ForegroundState state;
  return state;
}

void OpenForeground(const std::u16string& text, size_t start, size_t length) {
  ForegroundState& program = Foreground();
  if (!program.open) Keyboard().listeners.push_back(HearKey);
  program.open = true;
  program.text = text;
  program.selectionStart = std::min(start, text.size());
  program.selectionLength = std::min(length, text.size() - program.selectionStart);
}

std::u16string ForegroundSelection() {
  const ForegroundState& program = Foreground();
  return program.text.substr(program.selectionStart, program.selectionLength);
}

}  // namespace wl::fake
