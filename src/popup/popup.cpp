// The text transfer: the foreground program copies its selection and pastes our replacement
// through the clipboard, which we only borrow.
#include <optional>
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

// The held key as the capture pressed it again into the foreground program, which then takes
// it as held until a release of ours reaches it (0: none pending).
uint8_t pressedAgain = 0;

using user32::KEYEVENTF_KEYUP;

// The keys of the sequences: the modifier the user holds is the caller's, the rest fixed.
enum class Key : uint8_t { Held, Control, C, V, Mask };

enum class Send : uint8_t {
  Always,
  IfDown,       // only while the held key may be down for the foreground program: the system
                // believes it down, or our capture pressed it again and nothing of ours has
                // released it since (a release by the user while our menu had the keyboard
                // never reached the program)
  IfStillHeld,  // only after we released it, and while the user still holds it: never
                // leave a key stuck down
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

// A synthesized key merges with the keys the user holds: with Alt still down from the
// gesture, the program would see Ctrl+Alt+V and paste nothing.
constexpr KeyStroke kPasteStrokes[] = {
    {Key::Mask, 0, Send::IfDown},
    {Key::Mask, KEYEVENTF_KEYUP, Send::IfDown},
    {Key::Held, KEYEVENTF_KEYUP, Send::IfDown},
    {Key::Control, 0},
    {Key::V, 0},
    {Key::V, KEYEVENTF_KEYUP},
    {Key::Control, KEYEVENTF_KEYUP},
    {Key::Held, 0, Send::IfStillHeld},
};

constexpr uint8_t VK_MENU = 18;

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

bool MayBeDown(uint8_t held) {
  return (static_cast<uint16_t>(user32::GetAsyncKeyState(held)) & 0x8000) != 0 ||
         (pressedAgain != 0 && held == pressedAgain);
}

// Each key event is followed by an event pump, so the foreground program sees it in turn.
// The held key's state is read once per sequence, where its first conditional row comes.
void Type(std::span<const KeyStroke> strokes, uint8_t held) {
  bool released = false;          // whether we let go of the held key in this sequence
  std::optional<bool> mayBeDown;  // for the rows sent IfDown
  for (const KeyStroke& stroke : strokes) {
    const uint8_t vk = VirtualKey(stroke.key, held);
    if (stroke.send == Send::IfDown && !mayBeDown) mayBeDown = MayBeDown(held);
    if ((stroke.send == Send::IfDown && !*mayBeDown) ||
        (stroke.send == Send::IfStillHeld && !(released && user32::KeyPhysicallyDown(vk)))) {
      continue;
    }
    if (stroke.key == Key::Held) {
      const bool up = stroke.flags == KEYEVENTF_KEYUP;
      if (up) released = true;
      pressedAgain = up ? 0 : vk;
    }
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

  Type(kPasteStrokes, VK_MENU);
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
