// The text transfer: the foreground program copies its selection and pastes our replacement
// through the clipboard, which we only borrow.
#include <span>

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/toolkit.h"
#include "platform/user32.h"
#include "popup/popup.h"

namespace wl::modPopup {

std::u16string SelectedText;
clipboard::Snapshot SavedClipboard;

namespace {

using user32::KEYEVENTF_KEYUP;

// The keys of the sequences: the modifier the user holds is the caller's, the rest fixed.
enum class Key : uint8_t { Held, Control, C, V };

enum class Send : uint8_t {
  Always,
  IfStillHeld,  // only while the user still holds the key: never leave a key stuck down
};

struct KeyStroke {
  Key key;
  uint32_t flags;  // 0 presses the key, KEYEVENTF_KEYUP releases it
  Send send = Send::Always;
};

// The foreground program must see Ctrl+C, not Ctrl+Alt+C: the held key goes up around it.
constexpr KeyStroke kCopyStrokes[] = {
    {Key::Held, KEYEVENTF_KEYUP},
    {Key::Control, 0},
    {Key::C, 0},
    {Key::C, KEYEVENTF_KEYUP},
    {Key::Control, KEYEVENTF_KEYUP},
    {Key::Held, 0, Send::IfStillHeld},
};

constexpr KeyStroke kPasteStrokes[] = {
    {Key::Control, 0},
    {Key::V, 0},
    {Key::V, KEYEVENTF_KEYUP},
    {Key::Control, KEYEVENTF_KEYUP},
};

uint8_t VirtualKey(Key key, uint8_t held) {
  switch (key) {
    case Key::Held:
      return held;
    case Key::Control:
      return 17;
    case Key::C:
      return 67;
    case Key::V:
      return 86;
  }
  return 0;
}

// Each key event is followed by an event pump, so the foreground program sees it in turn.
void Type(std::span<const KeyStroke> strokes, uint8_t held) {
  for (const KeyStroke& stroke : strokes) {
    const uint8_t vk = VirtualKey(stroke.key, held);
    if (stroke.send == Send::IfStillHeld && !user32::KeyPhysicallyDown(vk)) continue;
    user32::keybd_event(vk, 0, stroke.flags, 0);
    toolkit::DoEvents();
  }
}

// The foreground program copies a little after the keystroke, or not at all when nothing is
// selected: wait for the clipboard to change, pumping events, but not for ever.
bool WaitForClipboardChange(uint64_t since) {
  const double start = clock::Seconds();
  while (clipboard::SequenceNumber() == since) {
    if (clock::Seconds() - start >= kCopyTimeout) return false;
    toolkit::DoEvents();
  }
  return true;
}

}  // namespace

void CaptureSelection(int32_t key) {
  // A nested capture during the pumps below may overwrite SavedClipboard; give back our own.
  const clipboard::Snapshot saved = clipboard::Save();
  const uint64_t before = clipboard::SequenceNumber();
  SavedClipboard = saved;
  toolkit::DoEvents();

  Type(kCopyStrokes, static_cast<uint8_t>(key));

  const bool copied = WaitForClipboardChange(before);
  SelectedText = copied ? clipboard::GetText() : std::u16string();
  if (copied) clipboard::Restore(saved);
  SetSelectionHeader(SelectedText);
}

void PasteReplacement(const std::u16string& text) {
  const clipboard::Snapshot saved = clipboard::Save();
  clipboard::SetText(text);
  const uint64_t ours = clipboard::SequenceNumber();
  toolkit::DoEvents();

  Type(kPasteStrokes, 0);
  Pause(kPasteSettle);

  // Someone who copied meanwhile keeps what they copied.
  if (clipboard::SequenceNumber() == ours) clipboard::Restore(saved);
}

// Ends at the first reading that reaches the interval; 0 or less returns without pumping.
void Pause(float seconds) {
  const double start = clock::Seconds();
  while (static_cast<float>(clock::Seconds() - start) < seconds) toolkit::DoEvents();
}

void Reset() {
  SelectedText.clear();
  SavedClipboard = {};
}

}  // namespace wl::modPopup
