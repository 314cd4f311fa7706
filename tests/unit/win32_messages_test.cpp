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
  EXPECT_EQ(dsmouse::EventOf(static_cast<int32_t>(GetParam().message)), GetParam().mouseEvent);
}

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
