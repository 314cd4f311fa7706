// The X11 keyboard types a text by the keys of the layout the keyboard is in: each character's
// key, with Shift or AltGr held around it as that layout needs, in the current group and with
// CapsLock as it is; a character that the group lacks makes the text untypable.
#include "platform/qt/typing_layout.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <ostream>
#include <string>

namespace wl::qt {
namespace {

using Keymap = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>;

// A keymap as the X server compiles it from its rules, from the system's keyboard data.
Keymap KeymapOf(const char* layouts) {
  std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
      xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), &xkb_context_unref);
  const xkb_rule_names names{"evdev", "pc105", layouts, "", ""};
  return Keymap(xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS),
                &xkb_keymap_unref);
}

// A keystroke written as the keys' names on the group's resting keyboard: "<AD01>" for the
// key, "Shift_L+ISO_Level3_Shift+<AD01>" with its level keys.
std::string Described(xkb_keymap* keymap, const Keystroke& stroke) {
  std::unique_ptr<xkb_state, decltype(&xkb_state_unref)> state(xkb_state_new(keymap),
                                                                &xkb_state_unref);
  std::string out;
  for (const uint32_t key : stroke.levelKeys) {
    char name[64];
    xkb_keysym_get_name(xkb_state_key_get_one_sym(state.get(), key), name, sizeof name);
    out += std::string(name) + "+";
  }
  return out + "<" + xkb_keymap_key_get_name(keymap, stroke.key) + ">";
}

std::string Typed(const char* layouts, uint32_t group, const char* lockedModifier,
                  std::u16string_view text) {
  const Keymap keymap = KeymapOf(layouts);
  if (!keymap) return "no keymap for " + std::string(layouts);
  const uint32_t locked =
      lockedModifier ? 1u << xkb_keymap_mod_get_index(keymap.get(), lockedModifier) : 0;
  const auto strokes = TypingLayout(keymap.get(), group, locked).Strokes(text);
  if (!strokes) return "untypable";
  std::string out;
  for (const Keystroke& stroke : *strokes) {
    out += (out.empty() ? "" : " ") + Described(keymap.get(), stroke);
  }
  return out;
}

struct TypingCase {
  std::string name;
  const char* layouts;
  uint32_t group;
  const char* lockedModifier;
  std::u16string text;
  std::string keys;
  friend void PrintTo(const TypingCase& c, std::ostream* out) { *out << c.name; }
};

class Typing : public ::testing::TestWithParam<TypingCase> {};

TEST_P(Typing, GivesEachCharacterItsKeyAndLevelKeysOrRefusesTheText) {
  const TypingCase& c = GetParam();
  EXPECT_EQ(Typed(c.layouts, c.group, c.lockedModifier, c.text), c.keys);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Typing,
    ::testing::Values(
        TypingCase{"small_letters_and_a_blank", "us", 0, nullptr, u"to go",
                   "<AD05> <AD09> <SPCE> <AC05> <AD09>"},
        TypingCase{"capitals_and_signs_with_shift", "us", 0, nullptr, u"A!1",
                   "Shift_L+<AC01> Shift_L+<AE01> <AE01>"},
        TypingCase{"caps_lock_turns_the_shift_around", "us", 0, "Lock", u"Aa",
                   "<AC01> Shift_L+<AC01>"},
        TypingCase{"a_letter_the_layout_lacks", "us", 0, nullptr, u"café", "untypable"},
        TypingCase{"a_line_break", "us", 0, nullptr, u"a\nb", "untypable"},
        TypingCase{"a_tab", "us", 0, nullptr, u"a\tb", "untypable"},
        TypingCase{"outside_the_basic_plane", "us", 0, nullptr, u"a\U0001F600", "untypable"},
        TypingCase{"accents_on_their_own_keys", "fr", 0, nullptr, u"é", "<AE02>"},
        TypingCase{"the_layouts_own_letters_and_altgr", "de", 0, nullptr, u"zä@",
                   "<AD06> <AC11> ISO_Level3_Shift+<AD01>"},
        TypingCase{"shift_and_altgr_together", "de", 0, nullptr, u"ẞ",
                   "Shift_L+ISO_Level3_Shift+<AC02>"},
        TypingCase{"the_second_group", "us,ru", 1, nullptr, u"да", "<AC09> <AC04>"},
        TypingCase{"latin_in_the_cyrillic_group", "us,ru", 1, nullptr, u"quick", "untypable"},
        TypingCase{"cyrillic_in_the_latin_group", "us,ru", 0, nullptr, u"да", "untypable"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wl::qt
