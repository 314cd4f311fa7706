#include "platform/win32/keyboard.h"

#include <future>
#include <vector>

#include "platform/failure.h"
#include "platform/win32/input_tag.h"
#include "platform/win32/key_codes.h"

namespace wl::win32 {
namespace {

// The low-level hook procedure has no context pointer, so the watching thread leaves its
// keyboard's state here. thread_local: the hook runs on the thread that installed it, and
// no other thread ever reads this.
thread_local std::array<std::atomic<bool>, 256>* watchedKeys = nullptr;

LRESULT CALLBACK KeyboardProc(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && watchedKeys) {
    const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(data);
    if (!(event->flags & LLKHF_INJECTED)) {
      (*watchedKeys)[event->vkCode & 0xFF] = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

// The generic modifier codes stand for both of their keys, which the hook reports apart.
bool Down(const std::array<std::atomic<bool>, 256>& keys, uint8_t vk) {
  switch (vk) {
    case VK_MENU:
      return keys[VK_LMENU] || keys[VK_RMENU] || keys[VK_MENU];
    case VK_CONTROL:
      return keys[VK_LCONTROL] || keys[VK_RCONTROL] || keys[VK_CONTROL];
    default:
      return keys[vk];
  }
}

}  // namespace

Keyboard::Keyboard(Foreground& foreground) : foreground_(foreground) {
  // Nothing of ours has been synthesized yet, so the system's state is the user's.
  for (int vk = 1; vk < 256; ++vk) physicallyDown_[vk] = (GetAsyncKeyState(vk) & 0x8000) != 0;
  std::promise<DWORD> started;
  std::future<DWORD> threadId = started.get_future();
  watchThread_ = std::thread([this, &started] { Watch(started); });
  watchThreadId_ = threadId.get();
}

// The thread's message loop ends at WM_QUIT, and its hook with it.
Keyboard::~Keyboard() {
  PostThreadMessageW(watchThreadId_, WM_QUIT, 0, 0);
  watchThread_.join();
}

void Keyboard::Watch(std::promise<DWORD>& started) {
  MSG msg;
  PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue, there for WM_QUIT
  started.set_value(GetCurrentThreadId());
  watchedKeys = &physicallyDown_;
  HHOOK hook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyboardProc, GetModuleHandleW(nullptr), 0);
  watching_ = hook != nullptr;  // without it, IsPhysicallyDown reads the system's key state
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  watching_ = false;
  if (hook) UnhookWindowsHookEx(hook);
}

// Our events carry the program's mark, so that its own hooks can tell them from the user's.
void Keyboard::Send(Key key, bool up) {
  foreground_.GiveBack();
  for (const KeyEvent& event : KeyEvents(key, up)) {
    const DWORD flags =
        (event.up ? KEYEVENTF_KEYUP : 0) | (event.extended ? KEYEVENTF_EXTENDEDKEY : 0);
    keybd_event(event.virtualKey, 0, flags, kOwnInputTag);
  }
}

void Keyboard::Press(Key key) {
  Send(key, false);
}

void Keyboard::Release(Key key) {
  Send(key, true);
}

bool Keyboard::CanType(std::u16string_view text) {
  const HKL layout = GetKeyboardLayout(GetWindowThreadProcessId(foreground_.Next(), nullptr));
  return LayoutTypes(text, [layout](char16_t unit) { return VkKeyScanExW(unit, layout); });
}

// One SendInput for the whole text: the system inserts it without the user's input between.
void Keyboard::TypeText(std::u16string_view text) {
  std::vector<INPUT> inputs;
  for (const UnitEvent& event : UnitEvents(text)) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = event.unit;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (event.up ? KEYEVENTF_KEYUP : 0);
    input.ki.dwExtraInfo = kOwnInputTag;
    inputs.push_back(input);
  }
  if (inputs.empty()) return;
  foreground_.GiveBack();
  const auto count = static_cast<UINT>(inputs.size());
  const UINT sent = SendInput(count, inputs.data(), sizeof(INPUT));
  if (sent == count) return;
  const DWORD error = GetLastError();
  if (sent % 2) SendInput(1, &inputs[sent], sizeof(INPUT));  // the last unit's key comes up
  throw Failure(u"Can't type the text: " + SystemMessage(error));
}

bool Keyboard::IsDown(Key key) {
  return ReadsAsHeld([vk = VirtualKey(key)] { return GetAsyncKeyState(vk); });
}

bool Keyboard::IsPhysicallyDown(Key key) {
  const uint8_t vk = VirtualKey(key);
  if (!watching_) return (GetAsyncKeyState(vk) & 0x8000) != 0;
  return Down(physicallyDown_, vk);
}

}  // namespace wl::win32
