// The keyboard as the X server sees it, on a private Xlib connection: keys synthesized through
// XTest, the server's key state, and which keys the user holds apart from the ones we
// synthesized. Plain interface: Xlib's macros stay inside x11_keyboard.cpp.
#pragma once

#include <vector>

namespace wl::qt::x11 {

using KeySym = unsigned long;

// Opens the connection on first use; throws wl::Failure when there is no X display.
int KeyboardConnection();  // its file descriptor, for the event loop
void ProcessKeyboardEvents();

// Makes every request of the toolkit's own connection reach the server first (a menu's
// ungrab before the keys meant for the program beneath it).
void SyncDisplay(void* display);

// One key event through XTest; a keysym without a key on this keyboard sends nothing.
void SendKey(KeySym keysym, bool up);

struct KeyReading {
  bool down;     // any of the keys is down, our own events included
  bool pressed;  // one of them was pressed since the previous reading
};
KeyReading ReadKeys(const std::vector<KeySym>& keysyms);

// The window that owns the CLIPBOARD selection now (0: none).
unsigned long ClipboardOwner();

// Whether the user holds one of the keys, leaving out the events that we synthesized.
bool PhysicallyDown(const std::vector<KeySym>& keysyms);

}  // namespace wl::qt::x11
