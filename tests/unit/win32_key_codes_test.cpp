// The Windows keyboard rules: the virtual keys our presses and releases become, the mask key
// after every Alt press and before every Alt release, and the reading rule that makes Alt count
// as held.
#include <gtest/gtest.h>

#include <cstdint>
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

}  // namespace
}  // namespace wl::win32
