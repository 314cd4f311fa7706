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

// The held key as the capture pressed it again into the foreground program, which then
// believes it held until a release of ours reaches it (0: none pending).
uint8_t pressedAgain = 0;

using user32::KEYEVENTF_KEYUP;

// The keys of the sequences: the modifier the user holds is the caller's, the rest fixed.
enum class Key : uint8_t { Held, Control, C, V, Mask };

enum class Send : uint8_t {
  Always,
  IfStillHeld,     // only while the user still holds the key: never leave a key stuck down
  IfPressedAgain,  // only if the capture pressed the held key again and nothing released it
};

// An unassigned key. A program that sees Alt go down and up with no key between takes it
// for an Alt tap and enters its menu bar, which then eats the next shortcut; the user's Alt
// press reached it, the click between was withheld, so our release needs this key before
// it. Platforms without such a key send nothing for it.
constexpr uint8_t kMaskKey = 0xE8;

struct KeyStroke {
  Key key;
  uint32_t flags;  // 0 presses the key, KEYEVENTF_KEYUP releases it
  Send send = Send::Always;
};

// The foreground program must see Ctrl+C, not Ctrl+Alt+C: the held key goes up around it.
constexpr KeyStroke kCopyStrokes[] = {
    {Key::Mask, 0},
    {Key::Mask, KEYEVENTF_KEYUP},
    {Key::Held, KEYEVENTF_KEYUP},
    {Key::Control, 0},
    {Key::C, 0},
    {Key::C, KEYEVENTF_KEYUP},
    {Key::Control, KEYEVENTF_KEYUP},
    {Key::Held, 0, Send::IfStillHeld},
};

// The user let go of the held key while our menu had the keyboard, so the program did not see
// that release and still takes Ctrl+V for Ctrl+Alt+V: release it there first, masked.
constexpr KeyStroke kPasteStrokes[] = {
    {Key::Mask, 0},
    {Key::Mask, KEYEVENTF_KEYUP},
    {Key::Held, KEYEVENTF_KEYUP, Send::IfPressedAgain},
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
    case Key::Mask:
      return kMaskKey;
  }
  return 0;
}

bool ShouldSend(const KeyStroke& stroke, uint8_t vk) {
  switch (stroke.send) {
    case Send::Always:
      return true;
    case Send::IfStillHeld:
      return user32::KeyPhysicallyDown(vk);
    case Send::IfPressedAgain:
      return vk != 0 && vk == pressedAgain;
  }
  return false;
}

// Each key event is followed by an event pump, so the foreground program sees it in turn.
void Type(std::span<const KeyStroke> strokes, uint8_t held) {
  for (const KeyStroke& stroke : strokes) {
    const uint8_t vk = VirtualKey(stroke.key, held);
    if (!ShouldSend(stroke, vk)) continue;
    user32::keybd_event(vk, 0, stroke.flags, 0);
    if (stroke.key == Key::Held) pressedAgain = stroke.flags & KEYEVENTF_KEYUP ? 0 : vk;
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

  Type(kPasteStrokes, pressedAgain);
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
  pressedAgain = 0;
}

}  // namespace wl::modPopup
