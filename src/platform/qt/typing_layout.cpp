#include "platform/qt/typing_layout.h"

#include <xkbcommon/xkbcommon.h>

#include <memory>

#include "platform/text.h"

namespace wl::qt {
namespace {

using State = std::unique_ptr<xkb_state, decltype(&xkb_state_unref)>;

// The level keys, found on the layout by what they make with nothing else held.
constexpr xkb_keysym_t kShiftKeys[] = {XKB_KEY_Shift_L, XKB_KEY_Shift_R};
constexpr xkb_keysym_t kLevel3Keys[] = {XKB_KEY_ISO_Level3_Shift};

// The state of a keyboard in the group with the locked modifiers and nothing pressed.
State RestingState(xkb_keymap* keymap, uint32_t group, uint32_t locked) {
  State state(xkb_state_new(keymap), &xkb_state_unref);
  if (state) xkb_state_update_mask(state.get(), 0, 0, locked, 0, 0, group);
  return state;
}

template <size_t N>
std::optional<xkb_keycode_t> KeyMaking(xkb_keymap* keymap, xkb_state* state,
                                       const xkb_keysym_t (&symbols)[N]) {
  for (const xkb_keysym_t symbol : symbols) {
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap);
         key <= xkb_keymap_max_keycode(keymap); ++key) {
      if (xkb_state_key_get_one_sym(state, key) == symbol) return key;
    }
  }
  return std::nullopt;
}

bool Printable(char32_t c) {
  return c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0);
}

}  // namespace

// Each combination of level keys is pressed on a resting keyboard, the way the server's own
// state follows our keys, and every key read in it: the state applies the key types, the locked
// modifiers (CapsLock makes Shift give the small letter) and the group's wrapping.
TypingLayout::TypingLayout(xkb_keymap* keymap, uint32_t group, uint32_t lockedModifiers) {
  const State resting = RestingState(keymap, group, lockedModifiers);
  if (!resting) return;
  const auto shift = KeyMaking(keymap, resting.get(), kShiftKeys);
  const auto level3 = KeyMaking(keymap, resting.get(), kLevel3Keys);
  std::vector<std::vector<uint32_t>> combinations = {{}};
  if (shift) combinations.push_back({*shift});
  if (level3) combinations.push_back({*level3});
  if (shift && level3) combinations.push_back({*shift, *level3});

  for (const auto& levelKeys : combinations) {
    const State state = RestingState(keymap, group, lockedModifiers);
    if (!state) return;
    for (const uint32_t levelKey : levelKeys) xkb_state_update_key(state.get(), levelKey, XKB_KEY_DOWN);
    for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap);
         ++key) {
      const char32_t c = xkb_keysym_to_utf32(xkb_state_key_get_one_sym(state.get(), key));
      if (Printable(c)) strokes_.try_emplace(c, Keystroke{key, levelKeys});
    }
  }
}

std::optional<std::vector<Keystroke>> TypingLayout::Strokes(std::u16string_view text) const {
  std::vector<Keystroke> strokes;
  bool complete = true;
  ForEachCodePoint(text, [&](char32_t c) {
    const auto found = strokes_.find(c);
    if (found == strokes_.end()) {
      complete = false;
    } else if (complete) {
      strokes.push_back(found->second);
    }
  });
  if (!complete) return std::nullopt;
  return strokes;
}

}  // namespace wl::qt
