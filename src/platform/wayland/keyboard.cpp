#include "platform/wayland/keyboard.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <chrono>
#include <cstring>
#include <optional>

#include "platform/failure.h"
#include "platform/wayland/key_strokes.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

namespace wl::wayland {
namespace {

// xkb numbers keys 8 above the kernel's codes.
constexpr uint32_t kXkbOffset = 8;
constexpr uint32_t kXkbTextFormat = WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1;

// Each key by the symbol that finds it in the user's layout, and the key of a US layout where
// the layout has no such symbol (Ctrl+C is Ctrl with that key in every layout).
struct KeyDescription {
  Key key;
  xkb_keysym_t symbol;
  const char* modifier;  // its modifier's name, or null
  uint32_t fallback;
};
constexpr KeyDescription kKeys[] = {
    {Key::Alt, XKB_KEY_Alt_L, XKB_MOD_NAME_ALT, KEY_LEFTALT},
    {Key::Control, XKB_KEY_Control_L, XKB_MOD_NAME_CTRL, KEY_LEFTCTRL},
    {Key::C, XKB_KEY_c, nullptr, KEY_C},
    {Key::V, XKB_KEY_v, nullptr, KEY_V},
    {Key::Insert, XKB_KEY_Insert, nullptr, KEY_INSERT},
};

Keyboard& Of(void* data) {
  return *static_cast<Keyboard*>(data);
}

const wl_keyboard_listener kSeatKeyboardListener = {
    .keymap = [](void* data, wl_keyboard*, uint32_t format, int32_t fd,
                 uint32_t size) { Of(data).OnKeymap(format, fd, size); },
    .enter = [](void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {},
    .leave = [](void*, wl_keyboard*, uint32_t, wl_surface*) {},
    .key = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .modifiers = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

// The first key with the symbol on its first level, in the first layout that has it.
std::optional<uint32_t> FindSymbol(xkb_keymap* keymap, xkb_keysym_t symbol) {
  const xkb_layout_index_t layouts = xkb_keymap_num_layouts(keymap);
  for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap);
         code <= xkb_keymap_max_keycode(keymap); ++code) {
      const xkb_keysym_t* symbols = nullptr;
      const int count = xkb_keymap_key_get_syms_by_level(keymap, code, layout, 0, &symbols);
      for (int i = 0; i < count; ++i) {
        if (symbols[i] == symbol && code >= kXkbOffset) return code - kXkbOffset;
      }
    }
  }
  return std::nullopt;
}

uint32_t Milliseconds() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

Keyboard::Keyboard(Connection& connection)
    : connection_(connection), context_(xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref) {
  if (!context_) throw Failure(FailureKind::DisplayUnavailable, u"xkbcommon cannot start");
  keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(
      connection_.VirtualKeyboards(), connection_.Seat());
  connection_.WatchSeat(this, [this](uint32_t capabilities) { FollowSeat(capabilities); });
  FollowSeat(connection_.SeatCapabilities());
  if (seatKeyboard_) connection_.Roundtrip();  // the keymap comes at once
  if (!keymap_) {
    // No keyboard on the seat yet: the layout the user set for xkbcommon (XKB_DEFAULT_*), or
    // the system's.
    xkb_keymap* keymap = xkb_keymap_new_from_names(context_.get(), nullptr,
                                                   XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap) {
      throw Failure(FailureKind::DisplayUnavailable,
                    u"xkbcommon cannot make a keymap (is xkb-data installed?)");
    }
    Use(keymap);
    xkb_keymap_unref(keymap);
  }
}

Keyboard::~Keyboard() {
  connection_.UnwatchSeat(this);
  for (const auto& description : kKeys) Release(description.key);
  if (seatKeyboard_) wl_keyboard_release(seatKeyboard_);
  zwp_virtual_keyboard_v1_destroy(keyboard_);
  connection_.Flush();
}

// A keyboard plugged in later brings the user's keymap with it.
void Keyboard::FollowSeat(uint32_t capabilities) {
  const bool has = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
  if (has && !seatKeyboard_) {
    seatKeyboard_ = wl_seat_get_keyboard(connection_.Seat());
    wl_keyboard_add_listener(seatKeyboard_, &kSeatKeyboardListener, this);
  } else if (!has && seatKeyboard_) {
    wl_keyboard_release(seatKeyboard_);
    seatKeyboard_ = nullptr;
  }
}

void Keyboard::OnKeymap(uint32_t format, int fd, uint32_t size) {
  void* text = format == kXkbTextFormat ? mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0)
                                        : MAP_FAILED;
  close(fd);
  if (text == MAP_FAILED) return;
  xkb_keymap* keymap = xkb_keymap_new_from_buffer(
      context_.get(), static_cast<const char*>(text), strnlen(static_cast<const char*>(text), size),
      XKB_KEYMAP_FORMAT_TEXT_V1, XKB_KEYMAP_COMPILE_NO_FLAGS);
  munmap(text, size);
  if (!keymap) return;
  Use(keymap);
  xkb_keymap_unref(keymap);
}

// The virtual keyboard gets the same keymap. Once it has sent keys the compositor tells the
// seat's keyboards its keymap: the same one again changes nothing.
void Keyboard::Use(xkb_keymap* keymap) {
  const std::unique_ptr<char, void (*)(void*)> text(
      xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1), free);
  if (!text) return;
  std::map<Key, KeyCode> codes;
  for (const auto& description : kKeys) {
    KeyCode& code = codes[description.key];
    code.code = FindSymbol(keymap, description.symbol).value_or(description.fallback);
    if (description.modifier) {
      const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, description.modifier);
      if (index != XKB_MOD_INVALID) code.mask = 1u << index;
    }
  }
  const std::string keymapText(text.get());
  if (codes == codes_ && keymapText == keymapText_) return;
  codes_ = codes;
  keymapText_ = keymapText;
  keymap_.reset(xkb_keymap_ref(keymap));

  const size_t size = keymapText.size() + 1;
  const int fd = memfd_create("wordlark-keymap", MFD_CLOEXEC);
  if (fd < 0) return;
  if (write(fd, keymapText.c_str(), size) == static_cast<ssize_t>(size)) {
    zwp_virtual_keyboard_v1_keymap(keyboard_, kXkbTextFormat, fd, static_cast<uint32_t>(size));
    connection_.Flush();
  }
  close(fd);
}

void Keyboard::Press(Key key) {
  Send(key, true);
}

// Only a key we pressed is released: our keyboard never sends a release it did not press.
void Keyboard::Release(Key key) {
  Send(key, false);
}

// The compositor has handled the key, and sent it on, before the next step.
void Keyboard::Send(Key key, bool down) {
  const auto code = codes_.find(key);
  if (code == codes_.end() || held_[key] == down) return;
  held_[key] = down;
  zwp_virtual_keyboard_v1_key(keyboard_, Milliseconds(), code->second.code,
                              down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                   : WL_KEYBOARD_KEY_STATE_RELEASED);
  SendModifiers(0, 0);
  connection_.Roundtrip();
}

// The compositor and the program take our keyboard's modifiers and layout from what it says,
// not from its keys: the keys we hold, and what a character's level needs.
void Keyboard::SendModifiers(xkb_mod_mask_t extra, xkb_layout_index_t layout) {
  xkb_mod_mask_t modifiers = extra;
  for (const auto& description : kKeys) {
    if (held_[description.key]) modifiers |= codes_[description.key].mask;
  }
  zwp_virtual_keyboard_v1_modifiers(keyboard_, modifiers, 0, 0, layout);
}

bool Keyboard::CanType(std::u16string_view text) {
  return StrokesFor(keymap_.get(), text).has_value();
}

// Each character's level goes with its key in our keyboard's state, and back to none after
// the last: nothing stays down, in our state or the program's.
void Keyboard::TypeText(std::u16string_view text) {
  const auto strokes = StrokesFor(keymap_.get(), text);
  if (!strokes) return;
  for (const Stroke& stroke : *strokes) {
    SendModifiers(stroke.modifiers, stroke.layout);
    for (const auto state : {WL_KEYBOARD_KEY_STATE_PRESSED, WL_KEYBOARD_KEY_STATE_RELEASED}) {
      zwp_virtual_keyboard_v1_key(keyboard_, Milliseconds(), stroke.code - kXkbOffset, state);
    }
  }
  SendModifiers(0, 0);
  connection_.Roundtrip();
}

bool Keyboard::IsDown(Key key) {
  return held_[key] || (key == Key::Alt && chordHeld_);
}

// A Wayland client never sees the user's keys. Nothing is lost by that: our keyboard's
// modifier state is its own, so the user's Alt never needs pressing again after our keys.
bool Keyboard::IsPhysicallyDown(Key) {
  return false;
}

}  // namespace wl::wayland
