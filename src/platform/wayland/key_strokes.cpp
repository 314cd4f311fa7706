#include "platform/wayland/key_strokes.h"

#include <algorithm>
#include <bit>

namespace wl::wayland {
namespace {

// The modifiers that only choose a key's level.
constexpr const char* kLevelModifiers[] = {XKB_MOD_NAME_SHIFT, "Mod3", "Mod5"};

xkb_mod_mask_t LevelModifiers(xkb_keymap* keymap) {
  xkb_mod_mask_t mask = 0;
  for (const char* name : kLevelModifiers) {
    const xkb_mod_index_t index = xkb_keymap_mod_get_index(keymap, name);
    if (index != XKB_MOD_INVALID) mask |= 1u << index;
  }
  return mask;
}

// The Unicode characters of UTF-16 text; nothing when it holds a lone surrogate.
std::optional<std::vector<char32_t>> Characters(std::u16string_view text) {
  std::vector<char32_t> characters;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    if (unit < 0xD800 || unit > 0xDFFF) {
      characters.push_back(unit);
    } else if (unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
               text[i + 1] <= 0xDFFF) {
      characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
    } else {
      return std::nullopt;
    }
  }
  return characters;
}

// The fewest modifiers, all of them level modifiers, that reach the key's level.
std::optional<xkb_mod_mask_t> LevelMask(xkb_keymap* keymap, xkb_keycode_t code,
                                        xkb_layout_index_t layout, xkb_level_index_t level,
                                        xkb_mod_mask_t allowed) {
  xkb_mod_mask_t masks[16];
  const size_t count = xkb_keymap_key_get_mods_for_level(keymap, code, layout, level, masks, 16);
  std::optional<xkb_mod_mask_t> best;
  for (size_t i = 0; i < count; ++i) {
    if ((masks[i] & ~allowed) != 0) continue;
    if (!best || std::popcount(masks[i]) < std::popcount(*best)) best = masks[i];
  }
  return best;
}

// Keys in xkb's order: the main block's before the keypad's. xkb numbers keys 8 above the
// kernel's codes, which keyboards send: a key below 8 cannot be sent.
std::optional<Stroke> StrokeFor(xkb_keymap* keymap, char32_t character, xkb_mod_mask_t allowed) {
  const xkb_layout_index_t layouts = xkb_keymap_num_layouts(keymap);
  for (xkb_layout_index_t layout = 0; layout < layouts; ++layout) {
    for (xkb_keycode_t code = std::max<xkb_keycode_t>(xkb_keymap_min_keycode(keymap), 8);
         code <= xkb_keymap_max_keycode(keymap); ++code) {
      if (layout >= xkb_keymap_num_layouts_for_key(keymap, code)) continue;
      const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, code, layout);
      for (xkb_level_index_t level = 0; level < levels; ++level) {
        const xkb_keysym_t* symbols = nullptr;
        if (xkb_keymap_key_get_syms_by_level(keymap, code, layout, level, &symbols) != 1 ||
            xkb_keysym_to_utf32(symbols[0]) != character) {
          continue;
        }
        if (const auto mask = LevelMask(keymap, code, layout, level, allowed)) {
          return Stroke{code, layout, *mask};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<Stroke>> StrokesFor(xkb_keymap* keymap, std::u16string_view text) {
  const auto characters = Characters(text);
  if (!keymap || !characters) return std::nullopt;
  const xkb_mod_mask_t allowed = LevelModifiers(keymap);
  std::vector<Stroke> strokes;
  for (const char32_t character : *characters) {
    const auto stroke = StrokeFor(keymap, character, allowed);
    if (!stroke) return std::nullopt;
    strokes.push_back(*stroke);
  }
  return strokes;
}

}  // namespace wl::wayland
