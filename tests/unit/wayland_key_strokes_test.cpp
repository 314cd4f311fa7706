// Text typed through a keymap on Wayland: each character by its key, layout and the level
// modifiers it needs, from the keymaps of real layouts (xkb-data); a text the keymap cannot
// type is refused as a whole.
#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <string>

#include "platform/wayland/key_strokes.h"

namespace wl::wayland {
namespace {

class KeyStrokesTest : public ::testing::Test {
 protected:
  // The keymap of the layouts ("us", "de", "us,ru"), as a compositor would make it.
  xkb_keymap* Keymap(const char* layouts) {
    const xkb_rule_names names = {"evdev", "pc105", layouts, "", ""};
    keymap_.reset(xkb_keymap_new_from_names(context_.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap_) ADD_FAILURE() << "no keymap for " << layouts;
    return keymap_.get();
  }
  xkb_mod_mask_t Mask(const char* modifier) const {
    return 1u << xkb_keymap_mod_get_index(keymap_.get(), modifier);
  }
  // What a program makes of the stroke: the text of its key with its layout and modifiers.
  std::string Typed(const Stroke& stroke) const {
    std::unique_ptr<xkb_state, void (*)(xkb_state*)> state(xkb_state_new(keymap_.get()),
                                                          xkb_state_unref);
    xkb_state_update_mask(state.get(), stroke.modifiers, 0, 0, 0, 0, stroke.layout);
    char text[16] = {};
    xkb_state_key_get_utf8(state.get(), stroke.code, text, sizeof text);
    return text;
  }

 private:
  std::unique_ptr<xkb_context, void (*)(xkb_context*)> context_{
      xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref};
  std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> keymap_{nullptr, xkb_keymap_unref};
};

struct TypableCase {
  std::string name;
  const char* layouts;
  std::u16string text;
  std::string typed;  // UTF-8, character by character as the program reads them
};

class TypableTest : public KeyStrokesTest, public ::testing::WithParamInterface<TypableCase> {};

TEST_P(TypableTest, EachStrokeMakesItsCharacter) {
  xkb_keymap* keymap = Keymap(GetParam().layouts);
  const auto strokes = StrokesFor(keymap, GetParam().text);
  ASSERT_TRUE(strokes.has_value());
  std::string typed;
  for (const Stroke& stroke : *strokes) typed += Typed(stroke);
  EXPECT_EQ(typed, GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, TypableTest,
    ::testing::Values(
        TypableCase{"LettersBlanksAndShiftedSigns", "us", u" Fast, (quick)!", " Fast, (quick)!"},
        TypableCase{"GermanLettersAndAltGrSigns", "de", u"Größe @ 5 €", "Größe @ 5 €"},
        TypableCase{"SecondLayoutOfTheKeymap", "us,ru", u"be жук", "be жук"},
        TypableCase{"NothingForNoText", "us", u"", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(KeyStrokesTest, LevelsAreReachedByShiftAndAltGrOnly) {
  const auto upper = StrokesFor(Keymap("de"), u"Q@q");
  ASSERT_TRUE(upper.has_value());
  EXPECT_EQ((*upper)[0].modifiers, Mask(XKB_MOD_NAME_SHIFT));
  EXPECT_EQ((*upper)[1].modifiers, Mask("Mod5"));  // AltGr: level three, no Ctrl+Alt
  EXPECT_EQ((*upper)[2].modifiers, 0u);
  EXPECT_EQ((*upper)[0].code, (*upper)[2].code);
}

TEST_F(KeyStrokesTest, DigitsFromTheMainBlockNotTheKeypad) {
  const auto digits = StrokesFor(Keymap("us"), u"1");
  ASSERT_TRUE(digits.has_value());
  EXPECT_EQ((*digits)[0].code, 10u);  // the key above Q; the keypad's needs Num Lock
  EXPECT_EQ((*digits)[0].modifiers, 0u);
}

struct UntypableCase {
  std::string name;
  const char* layouts;
  std::u16string text;
};

class UntypableTest : public KeyStrokesTest, public ::testing::WithParamInterface<UntypableCase> {};

TEST_P(UntypableTest, TheWholeTextIsRefused) {
  EXPECT_FALSE(StrokesFor(Keymap(GetParam().layouts), GetParam().text).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, UntypableTest,
    ::testing::Values(
        UntypableCase{"AccentTheLayoutLacks", "us", u"café"},
        UntypableCase{"LetterOfAnotherScript", "de", u"жук"},
        UntypableCase{"CharacterBeyondTheBasicPlane", "us", u"a\U0001F600"},
        UntypableCase{"LoneSurrogate", "us", std::u16string(u"a") + char16_t(0xD800)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wl::wayland
