#include "popup/text_transfer.h"

#include <algorithm>
#include <array>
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
  bool typesText = false;  // stands for the keys of the sequence's text, not for a key
};

namespace {

using Stroke = TextTransfer::Stroke;
using Send = Stroke::Send;

// The program must see Ctrl+C, not Ctrl+Alt+C: the user's Alt goes up around it.
constexpr std::array<Stroke, 6> CopyStrokes(Key key) {
  return {{{Key::Alt, true},
           {Key::Control, false},
           {key, false},
           {key, true},
           {Key::Control, true},
           {Key::Alt, false, Send::IfAltStillHeld}}};
}
constexpr auto kCopyStrokes = CopyStrokes(Key::C);
constexpr auto kConsoleCopyStrokes = CopyStrokes(Key::Insert);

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

// Typed text merges with held keys as Ctrl+V does: Alt+s would be a menu's access key.
constexpr Stroke kTypeStrokes[] = {
    {Key::Alt, true, Send::IfAltMayBeDown},
    {.key = Key::V, .up = false, .typesText = true},  // the key is unused
    {Key::Alt, false, Send::IfAltStillHeld},
};

// A window that gets no paste still takes the Alt that the capture pressed again as held,
// until a release of ours reaches it.
constexpr Stroke kAltBackUp[] = {{Key::Alt, true}, {Key::Alt, false, Send::IfAltStillHeld}};

// The same white space that the lookup leaves out around a word.
bool IsBlank(char16_t c) {
  return c == u' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000 || c == 0xFEFF;
}

// A line break or a tab typed would do more than insert text (a new paragraph's indent, the
// next field), and typing a long text costs more than the clipboard's round trip.
bool WorthTyping(std::u16string_view text) {
  if (text.empty() || text.size() > kLongestTyped) return false;
  return std::ranges::none_of(text, [](char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
  });
}

// The replacement between the blanks that surround the selection.
std::u16string AmidBlanksOf(const std::u16string& selection, const std::u16string& word) {
  size_t begin = 0;
  size_t end = selection.size();
  while (begin < end && IsBlank(selection[begin])) ++begin;
  while (end > begin && IsBlank(selection[end - 1])) --end;
  return selection.substr(0, begin) + word + selection.substr(end);
}

}  // namespace

TextTransfer::TextTransfer(Keyboard& keyboard, Clipboard& clipboard, Focus& focus,
                           EventLoop& loop)
    : keyboard_(keyboard), clipboard_(clipboard), focus_(focus), loop_(loop) {}

// Each key event is followed by the events it caused, so the program sees them in turn.
// Whether Alt may be down is read once per sequence, where its first conditional row comes.
void TextTransfer::Type(std::span<const Stroke> strokes, std::u16string_view text) {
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
    if (stroke.typesText) {
      keyboard_.TypeText(text);
    } else {
      if (stroke.key == Key::Alt) {
        released = released || stroke.up;
        altPressedByUs_ = !stroke.up;
      }
      stroke.up ? keyboard_.Release(stroke.key) : keyboard_.Press(stroke.key);
    }
    loop_.ProcessPendingEvents();
  }
}

// A terminal's Ctrl+C would interrupt its command: it is copied from by its own keys, or not
// at all where the desktop keeps the selection apart. Any other program whose selection the
// desktop shows to be its own is read without a key: no clipboard round trip, nothing for a
// clipboard manager to record, no key the program could take otherwise.
const std::u16string& TextTransfer::CaptureSelection() {
  keys_ = TransferKeysFor(focus_.WindowClass());
  switch (keys_.copy) {
    case CopyBy::CtrlC:
      if (std::optional<std::u16string> own = focus_.OwnSelection()) {
        selection_.swap(*own);
        // The program saw the user's Alt go down but not the gesture's click: Alt going up
        // next would be an Alt tap to it, and its menu bar would take the keyboard. Our Alt
        // release and press again (while the user holds it), each beside the backend's mask
        // key, come between, as around the copy's keys.
        Type(kAltBackUp);
      } else {
        CopyWithKeys(kCopyStrokes);
      }
      break;
    case CopyBy::CtrlInsert:
      CopyWithKeys(kConsoleCopyStrokes);
      break;
    case CopyBy::SelectedText: {
      std::u16string text = focus_.SelectedText();
      selection_.swap(text);
      break;
    }
  }
  return selection_;
}

// The program copies a little after the keystroke, or not at all when nothing is selected.
// A nested capture during the waits may run meanwhile: each capture gives back its own save.
void TextTransfer::CopyWithKeys(std::span<const Stroke> strokes) {
  const ClipboardSnapshot saved = clipboard_.Save();
  const uint64_t before = clipboard_.ChangeCount();
  loop_.ProcessPendingEvents();

  Type(strokes);

  const bool copied = loop_.WaitForClipboardChange(before, kCopyTimeout);
  // Swapped in: assigned, a short text would keep a long one's buffer.
  std::u16string text = copied ? clipboard_.Text() : std::u16string();
  selection_.swap(text);
  if (copied) clipboard_.Restore(saved);
}

void TextTransfer::PasteSynonym(const std::u16string& synonym) {
  if (keys_.paste == PasteBy::Clipboard) {
    LeaveOnClipboard(synonym);
    return;
  }
  const std::u16string text = AmidBlanksOf(selection_, synonym);
  if (!TypeIfTypeable(text)) PasteReplacement(text);
}

// Typing replaces the selection as a paste does, and leaves the clipboard alone.
bool TextTransfer::TypeIfTypeable(const std::u16string& text) {
  if (!WorthTyping(text) || !keyboard_.CanType(text)) return false;
  Type(kTypeStrokes, text);
  return true;
}

void TextTransfer::PasteReplacement(const std::u16string& text) {
  if (keys_.paste == PasteBy::Clipboard) {
    LeaveOnClipboard(text);
    return;
  }
  const ClipboardSnapshot saved = clipboard_.Save();
  clipboard_.SetTemporaryText(text);
  const uint64_t ours = clipboard_.ChangeCount();
  loop_.ProcessPendingEvents();
  // Counted from here: a clipboard manager that fetched our text as soon as it came is not the
  // program's paste.
  const std::optional<uint64_t> reads = clipboard_.ReadCount();

  Type(kPasteStrokes);
  if (reads) {
    KeepUntilRead(*reads);
  } else {
    Pause(kPasteSettle);
  }

  // Someone who copied meanwhile keeps what they copied. A program that took the clipboard over
  // with our very text (some editors do at every paste, and so do clipboard managers that keep
  // what they see) copied nothing of the user's: what the user had comes back.
  if (clipboard_.ChangeCount() == ours || TakenOverWith(text)) clipboard_.Restore(saved);
}

bool TextTransfer::TakenOverWith(const std::u16string& text) {
  return !text.empty() && clipboard_.Text() == text;
}

void TextTransfer::LeaveOnClipboard(const std::u16string& text) {
  if (altPressedByUs_) Type(kAltBackUp);
  if (text != selection_) clipboard_.SetText(text);
}

// A slow program reads our text long after Ctrl+V: the clipboard goes back once it has read
// it, and each further read in the grace after it, within the limit. A program that never
// reads gets the limit; a quick one the settle pause, as ever.
void TextTransfer::KeepUntilRead(uint64_t readsBefore) {
  const double start = loop_.Now();
  const double limit = start + kPasteReadLimit;
  uint64_t reads = readsBefore;
  for (double wait = kPasteReadLimit; wait > 0 && loop_.WaitForClipboardRead(reads, wait);
       wait = std::min(kPasteReadGrace, limit - loop_.Now())) {
    reads = clipboard_.ReadCount().value_or(reads);
  }
  Pause(kPasteSettle, start);
}

// Ends at the first reading of the clock that reaches the interval.
void TextTransfer::Pause(float seconds) {
  Pause(seconds, loop_.Now());
}

void TextTransfer::Pause(float seconds, double start) {
  for (;;) {
    const float elapsed = static_cast<float>(loop_.Now() - start);
    if (!(elapsed < seconds)) return;
    loop_.WaitFor(seconds - elapsed);
  }
}

}  // namespace wl
