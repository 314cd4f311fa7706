// What the tray icon's callback and the hook library's notifications stand for: only a
// double-click and a right-button release over the icon are tray events, only the right
// button's press and release are the gesture's mouse events.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dsmouse/binding.h"
#include "platform/win32/messages.h"

namespace wl::win32 {
namespace {

struct MouseMessageCase {
  std::string name;
  uint32_t message;
  std::optional<TrayEvent> trayEvent;
  MouseEvent mouseEvent;
};

class MouseMessageTest : public ::testing::TestWithParam<MouseMessageCase> {};

TEST_P(MouseMessageTest, DecodesForTheTrayAndForTheHook) {
  EXPECT_EQ(TrayEventOf(GetParam().message), GetParam().trayEvent);
  EXPECT_EQ(dsmouse::NoticeOf(static_cast<int32_t>(GetParam().message), 0).event,
            GetParam().mouseEvent);
}

struct KeysCase {
  std::string name;
  int32_t keys;
  AltAtEvent alt;
};

class NotificationKeysTest : public ::testing::TestWithParam<KeysCase> {};

// A library that passes no keys tells nothing; one that does says whether Alt was down.
TEST_P(NotificationKeysTest, TellAltAtTheEvent) {
  EXPECT_EQ(dsmouse::NoticeOf(0x0205, GetParam().keys).alt, GetParam().alt);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NotificationKeysTest,
    ::testing::Values(KeysCase{"NotTold", 0, AltAtEvent::Unknown},
                      KeysCase{"AltBitWithoutKnown", DSMOUSE_ALT_DOWN, AltAtEvent::Unknown},
                      KeysCase{"AltUp", DSMOUSE_KEYS_KNOWN, AltAtEvent::Up},
                      KeysCase{"AltDown", DSMOUSE_KEYS_KNOWN | DSMOUSE_ALT_DOWN, AltAtEvent::Down}),
    [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    Messages, MouseMessageTest,
    ::testing::Values(
        MouseMessageCase{"Move", 0x0200, std::nullopt, MouseEvent::Other},
        MouseMessageCase{"LeftDown", 0x0201, std::nullopt, MouseEvent::Other},
        MouseMessageCase{"LeftUp", 0x0202, std::nullopt, MouseEvent::Other},
        MouseMessageCase{"LeftDoubleClick", 0x0203, TrayEvent::DoubleClick, MouseEvent::Other},
        MouseMessageCase{"RightDown", 0x0204, std::nullopt, MouseEvent::RightButtonDown},
        MouseMessageCase{"RightUp", 0x0205, TrayEvent::RightButtonUp, MouseEvent::RightButtonUp},
        MouseMessageCase{"MiddleDown", 0x0207, std::nullopt, MouseEvent::Other},
        MouseMessageCase{"Unknown", 0xFFFF, std::nullopt, MouseEvent::Other}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace wl::win32
