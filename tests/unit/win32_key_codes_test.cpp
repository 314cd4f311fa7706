// The Windows keyboard rules: the virtual keys our presses and releases become, the mask key
// after every Alt press and before every Alt release, the reading rule that makes Alt count
// as held, and typed text: its key events, and which texts a keyboard layout types.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/win32/key_codes.h"

namespace wl::win32 {
namespace {

struct KeyCase {
  std::string name;
  Key key;
  bool up;
  std::vector<KeyEvent> sent;
};

class KeyEventsTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyEventsTest, SendsTheVirtualKeysInOrder) {
  EXPECT_EQ(KeyEvents(GetParam().key, GetParam().up), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyEventsTest,
    ::testing::Values(
        KeyCase{"AltPressBeforeTheMaskKey", Key::Alt, false, {{18, false}, {0xE8, false}, {0xE8, true}}},
        KeyCase{"AltReleaseAfterTheMaskKey", Key::Alt, true, {{0xE8, false}, {0xE8, true}, {18, true}}},
        KeyCase{"ControlPress", Key::Control, false, {{17, false}}},
        KeyCase{"ControlReleaseWithoutMask", Key::Control, true, {{17, true}}},
        KeyCase{"CPress", Key::C, false, {{67, false}}},
        KeyCase{"VRelease", Key::V, true, {{86, true}}},
        KeyCase{"InsertPressAsTheExtendedKey", Key::Insert, false, {{45, false, true}}},
        KeyCase{"InsertReleaseAsTheExtendedKey", Key::Insert, true, {{45, true, true}}}),
    [](const auto& info) { return info.param.name; });

struct ReadingCase {
  std::string name;
  uint16_t first, fresh;
  bool held;
};

class ReadsAsHeldTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadsAsHeldTest, OnlyAFreshReadingOfExactlyDownCounts) {
  const std::vector<uint16_t> readings = {GetParam().first, GetParam().fresh};
  size_t taken = 0;
  const bool held = ReadsAsHeld([&] { return static_cast<int16_t>(readings.at(taken++)); });
  EXPECT_EQ(held, GetParam().held);
  EXPECT_EQ(taken, 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ReadsAsHeldTest,
    ::testing::Values(ReadingCase{"DownWithAStaleFirstReading", 0x8001, 0x8000, true},
                      ReadingCase{"DownThroughout", 0x8000, 0x8000, true},
                      ReadingCase{"PressedAgainBetweenTheReadings", 0x8000, 0x8001, false},
                      ReadingCase{"ReleasedBetweenTheReadings", 0x8000, 0x0000, false},
                      ReadingCase{"TappedAndUp", 0x0001, 0x0001, false},
                      ReadingCase{"Up", 0x0000, 0x0000, false}),
    [](const auto& info) { return info.param.name; });

// A surrogate pair goes as two units, each down and up before the next.
TEST(UnitEventsTest, EachUnitGoesDownAndUpInOrder) {
  EXPECT_EQ(UnitEvents(u"a\U0001F600"),
            (std::vector<UnitEvent>{{u'a', false}, {u'a', true}, {0xD83D, false}, {0xD83D, true},
                                    {0xDE00, false}, {0xDE00, true}}));
  EXPECT_TRUE(UnitEvents(u"").empty());
}

// A German layout's answers (VkKeyScanExW): modifiers in the high byte, -1 for no key.
const std::map<char16_t, int16_t> kGermanLayout = {
    {u'a', 0x0041}, {u'A', 0x0141}, {u'\u00E4', 0x00DE},  // a, Shift+a, the key of a-umlaut
    {u'@', 0x0651},                                        // AltGr+Q
    {u'\u00B2', 0x0732},                                   // Shift+AltGr+2, as some layouts give
    {u'\x01', 0x0241},                                     // Ctrl+A: a control code
    {u'x', 0x0458},                                        // Alt alone: a menu key
    {u'y', 0x0859},                                        // a state beyond Shift, Ctrl and Alt
};

int16_t GermanKeyScan(char16_t unit) {
  const auto found = kGermanLayout.find(unit);
  return found == kGermanLayout.end() ? int16_t{-1} : found->second;
}

struct LayoutCase {
  std::string name;
  std::u16string text;
  bool types;
};

class LayoutTypesTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTypesTest, EveryCharacterFromOneKeyWithShiftOrAltGr) {
  EXPECT_EQ(LayoutTypes(GetParam().text, GermanKeyScan), GetParam().types);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LayoutTypesTest,
    ::testing::Values(LayoutCase{"PlainShiftedAndOwnLetters", u"aA\u00E4a", true},
                      LayoutCase{"AltGr", u"a@a", true},
                      LayoutCase{"ShiftAltGr", u"\u00B2", true},
                      LayoutCase{"Nothing", u"", true},
                      LayoutCase{"ACharacterWithoutKey", u"a\u00E9", false},
                      LayoutCase{"ControlOnly", u"a\x01", false},
                      LayoutCase{"AltOnly", u"x", false},
                      LayoutCase{"AnotherState", u"y", false}),
    [](const auto& info) { return info.param.name; });

// Half a pair is no character, even where a layout's table answers for it.
TEST(LayoutTypesSurrogateTest, NeverTyped) {
  EXPECT_FALSE(LayoutTypes(u"\U0001F600", [](char16_t) { return int16_t{0x0041}; }));
}

}  // namespace
}  // namespace wl::win32
