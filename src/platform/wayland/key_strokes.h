// How a text is typed with a keymap: each character by a key and level that make it, in the
// first layout that has one, reached with level modifiers alone (Shift, AltGr), never with a
// modifier that makes the key a shortcut.
#pragma once

#include <xkbcommon/xkbcommon.h>

#include <optional>
#include <string_view>
#include <vector>

namespace wl::wayland {

struct Stroke {
  xkb_keycode_t code = 0;          // xkb's number of the key
  xkb_layout_index_t layout = 0;   // the layout (group) it is typed in
  xkb_mod_mask_t modifiers = 0;    // the modifiers of its level, the fewest that reach it
  bool operator==(const Stroke&) const = default;
};

// One stroke for each character of the text; nothing when the keymap cannot type one of them
// (a character it lacks, or makes only with a dead key) or the text holds a lone surrogate.
std::optional<std::vector<Stroke>> StrokesFor(xkb_keymap* keymap, std::u16string_view text);

}  // namespace wl::wayland
