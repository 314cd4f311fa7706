#include "popup/text_transfer.h"

#include <optional>

namespace wl {

// One key event of a sequence, and when it is sent.
struct TextTransfer::Stroke {
  enum class Send {
    Always,
    // Only while Alt may be down for the program: the system believes it down, or our capture
    // pressed it again and nothing of ours has released it since (a release by the user while
    // our menu had the keyboard never reached the program).
    IfAltMayBeDown,
    // Only after we released Alt, and while the user still holds it: never leave a key stuck
    // down.
    IfAltStillHeld,
  };
  Key key;
  bool up;
  Send send = Send::Always;
};

namespace {

using Stroke = TextTransfer::Stroke;
using Send = Stroke::Send;

// The program must see Ctrl+C, not Ctrl+Alt+C: the user's Alt goes up around it.
constexpr Stroke kCopyStrokes[] = {
    {Key::Alt, true}, {Key::Control, false}, {Key::C, false},
    {Key::C, true},   {Key::Control, true},  {Key::Alt, false, Send::IfAltStillHeld},
};

// A synthesized key merges with the keys the user holds: with Alt still down from the
// gesture, the program would see Ctrl+Alt+V and paste nothing.
constexpr Stroke kPasteStrokes[] = {
    {Key::Alt, true, Send::IfAltMayBeDown},
    {Key::Control, false},
    {Key::V, false},
    {Key::V, true},
    {Key::Control, true},
    {Key::Alt, false, Send::IfAltStillHeld},
};

}  // namespace

TextTransfer::TextTransfer(Keyboard& keyboard, Clipboard& clipboard, EventLoop& loop)
    : keyboard_(keyboard), clipboard_(clipboard), loop_(loop) {}

// Each key event is followed by the events it caused, so the program sees them in turn.
// Whether Alt may be down is read once per sequence, where its first conditional row comes.
void TextTransfer::Type(std::span<const Stroke> strokes) {
  bool released = false;  // whether we let go of Alt in this sequence
  std::optional<bool> altMayBeDown;
  for (const Stroke& stroke : strokes) {
    if (stroke.send == Send::IfAltMayBeDown && !altMayBeDown) {
      altMayBeDown = keyboard_.IsDown(Key::Alt) || altPressedByUs_;
    }
    if ((stroke.send == Send::IfAltMayBeDown && !*altMayBeDown) ||
        (stroke.send == Send::IfAltStillHeld &&
         !(released && keyboard_.IsPhysicallyDown(stroke.key)))) {
      continue;
    }
    if (stroke.key == Key::Alt) {
      released = released || stroke.up;
      altPressedByUs_ = !stroke.up;
    }
    stroke.up ? keyboard_.Release(stroke.key) : keyboard_.Press(stroke.key);
    loop_.ProcessPendingEvents();
  }
}

// The program copies a little after the keystroke, or not at all when nothing is selected.
// A nested capture during the waits may run meanwhile: each capture gives back its own save.
const std::u16string& TextTransfer::CaptureSelection() {
  const ClipboardSnapshot saved = clipboard_.Save();
  const uint64_t before = clipboard_.ChangeCount();
  loop_.ProcessPendingEvents();

  Type(kCopyStrokes);

  const bool copied = loop_.WaitForClipboardChange(before, kCopyTimeout);
  // Swapped in: assigned, a short text would keep a long one's buffer.
  std::u16string text = copied ? clipboard_.Text() : std::u16string();
  selection_.swap(text);
  if (copied) clipboard_.Restore(saved);
  return selection_;
}

void TextTransfer::PasteReplacement(const std::u16string& text) {
  const ClipboardSnapshot saved = clipboard_.Save();
  clipboard_.SetText(text);
  const uint64_t ours = clipboard_.ChangeCount();
  loop_.ProcessPendingEvents();

  Type(kPasteStrokes);
  Pause(kPasteSettle);

  // Someone who copied meanwhile keeps what they copied.
  if (clipboard_.ChangeCount() == ours) clipboard_.Restore(saved);
}

// Ends at the first reading of the clock that reaches the interval.
void TextTransfer::Pause(float seconds) {
  const double start = loop_.Now();
  for (;;) {
    const float elapsed = static_cast<float>(loop_.Now() - start);
    if (!(elapsed < seconds)) return;
    loop_.WaitFor(seconds - elapsed);
  }
}

}  // namespace wl
