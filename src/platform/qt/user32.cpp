// Keys on X11: virtual-key codes become keysyms through a table; the events go through XTest
// and the key state comes from the server.
#include "platform/user32.h"

#include <X11/keysym.h>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <map>
#include <vector>

#include "platform/qt/backend.h"
#include "platform/qt/x11_keyboard.h"

namespace wl::qt {
namespace {

// The virtual keys the program uses or may be asked to read, and the keys that stand for
// them here. The first keysym is the one synthesized.
const std::map<int32_t, std::vector<x11::KeySym>>& KeyTable() {
  static const std::map<int32_t, std::vector<x11::KeySym>> table = [] {
    std::map<int32_t, std::vector<x11::KeySym>> t = {
        {0x08, {XK_BackSpace}},
        {0x09, {XK_Tab}},
        {0x0D, {XK_Return}},
        {0x10, {XK_Shift_L, XK_Shift_R}},
        {0x11, {XK_Control_L, XK_Control_R}},
        {0x12, {XK_Alt_L, XK_Alt_R}},
        {0x1B, {XK_Escape}},
        {0x20, {XK_space}},
        {0x25, {XK_Left}},
        {0x26, {XK_Up}},
        {0x27, {XK_Right}},
        {0x28, {XK_Down}},
        {0x2D, {XK_Insert}},
        {0x2E, {XK_Delete}},
        {0xA0, {XK_Shift_L}},
        {0xA1, {XK_Shift_R}},
        {0xA2, {XK_Control_L}},
        {0xA3, {XK_Control_R}},
        {0xA4, {XK_Alt_L}},
        {0xA5, {XK_Alt_R}},
    };
    for (int32_t d = 0; d <= 9; ++d) t[0x30 + d] = {static_cast<x11::KeySym>(XK_0 + d)};
    for (int32_t c = 0; c < 26; ++c) t[0x41 + c] = {static_cast<x11::KeySym>(XK_a + c)};
    for (int32_t f = 0; f < 12; ++f) t[0x70 + f] = {static_cast<x11::KeySym>(XK_F1 + f)};
    return t;
  }();
  return table;
}

const std::vector<x11::KeySym>* KeysOf(int32_t vk) {
  auto it = KeyTable().find(vk);
  return it == KeyTable().end() ? nullptr : &it->second;
}

}  // namespace

// The user's keys are followed from the start and between our calls, so that the keys the
// user holds are known and a key we hold is let go as soon as the user lets go of it.
void WatchKeyboard() {
  static QSocketNotifier* notifier = nullptr;
  if (notifier || !qApp) return;
  notifier = new QSocketNotifier(x11::KeyboardConnection(), QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [] { x11::ProcessKeyboardEvents(); });
}

}  // namespace wl::qt

namespace wl::user32 {

// A key without a counterpart here (such as an unassigned "mask" key) sends nothing.
void keybd_event(uint8_t vk, uint8_t, uint32_t flags, uintptr_t) {
  const auto* keys = qt::KeysOf(vk);
  if (!keys) return;
  qt::WatchKeyboard();
  qt::x11::SyncDisplay(qt::ToolkitDisplay());
  qt::x11::SendKey(keys->front(), (flags & KEYEVENTF_KEYUP) != 0);
}

int16_t GetAsyncKeyState(int32_t vk) {
  const auto* keys = qt::KeysOf(vk);
  if (!keys) return 0;
  qt::WatchKeyboard();
  const qt::x11::KeyReading reading = qt::x11::ReadKeys(*keys);
  return static_cast<int16_t>((reading.down ? 0x8000 : 0) | (reading.pressed ? 1 : 0));
}

bool KeyPhysicallyDown(int32_t vk) {
  const auto* keys = qt::KeysOf(vk);
  if (!keys) return false;
  qt::WatchKeyboard();
  return qt::x11::PhysicallyDown(*keys);
}

}  // namespace wl::user32
