// Synthesized keys, the system's key state, and the keys the user physically holds.
//
// After our own synthesized Alt release the system's key state reads Alt as up, although the
// user may still hold it; only the keyboard events themselves tell the two apart. A low-level
// keyboard hook on a thread of its own keeps the state of the keys from real devices: events
// that were injected (ours, and any other program's) are left out, so that we never press a
// key again that no hand holds. The thread does nothing else, so the hook never keeps the
// system's keyboard waiting.
#include <array>
#include <atomic>
#include <thread>

#include "platform/user32.h"
#include "platform/win32/input_tag.h"
#include "platform/win32/win32.h"

namespace wl::win32 {
namespace {

std::array<std::atomic<bool>, 256> physicallyDown{};
std::atomic<bool> watching{false};

LRESULT CALLBACK KeyboardProc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION) {
    const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    if (!(event->flags & LLKHF_INJECTED)) {
      physicallyDown[event->vkCode & 0xFF] = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

void WatchKeyboard() {
  HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardProc, GetModuleHandleW(nullptr), 0);
  if (!hook) return;  // KeyPhysicallyDown then falls back on the system's key state
  watching = true;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
}

// The generic modifier codes stand for both of their keys, which the hook reports apart.
bool Down(int vk) {
  switch (vk) {
    case VK_MENU:
      return physicallyDown[VK_LMENU] || physicallyDown[VK_RMENU] || physicallyDown[VK_MENU];
    case VK_CONTROL:
      return physicallyDown[VK_LCONTROL] || physicallyDown[VK_RCONTROL] ||
             physicallyDown[VK_CONTROL];
    case VK_SHIFT:
      return physicallyDown[VK_LSHIFT] || physicallyDown[VK_RSHIFT] || physicallyDown[VK_SHIFT];
    default:
      return physicallyDown[vk & 0xFF];
  }
}

}  // namespace

void StartKeyWatch() {
  static bool started = false;
  if (started) return;
  started = true;
  // Nothing of ours has been synthesized yet, so the system's state is the user's.
  for (int vk = 1; vk < 256; ++vk) physicallyDown[vk] = (::GetAsyncKeyState(vk) & 0x8000) != 0;
  std::thread(WatchKeyboard).detach();
}

}  // namespace wl::win32

namespace wl::user32 {

// Our events carry the program's mark, so that its own hooks can tell them from the user's.
void keybd_event(uint8_t vk, uint8_t scan, uint32_t flags, uintptr_t extraInfo) {
  win32::GiveForegroundBack();
  ::keybd_event(vk, scan, flags, extraInfo ? extraInfo : win32::kOwnInputTag);
}

int16_t GetAsyncKeyState(int32_t vk) {
  return ::GetAsyncKeyState(vk);
}

bool KeyPhysicallyDown(int32_t vk) {
  if (!win32::watching) return (::GetAsyncKeyState(vk) & 0x8000) != 0;
  return win32::Down(vk);
}

}  // namespace wl::user32
