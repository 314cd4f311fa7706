// The address of the running program: one per user and display, whatever the display's screen.
#include <gtest/gtest.h>

#include "case_name.h"
#include "platform/qt/instance_address.h"

namespace wl::test {
namespace {

struct AddressCase {
  std::string name;
  const char* runtimeDir;
  const char* display;
  std::string address;
};

class InstanceAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(InstanceAddressTest, IsOnePerUserAndDisplay) {
  EXPECT_EQ(qt::InstanceAddress(GetParam().runtimeDir, GetParam().display, 1000),
            GetParam().address);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, InstanceAddressTest,
    ::testing::Values(
        AddressCase{"local display", "/run/user/1000", ":0", "/run/user/1000/wordlark-display-0"},
        AddressCase{"its screen does not count", "/run/user/1000", ":0.1",
                    "/run/user/1000/wordlark-display-0"},
        AddressCase{"unix is the local host", "/run/user/1000", "unix:0",
                    "/run/user/1000/wordlark-display-0"},
        AddressCase{"another display", "/run/user/1000", ":1", "/run/user/1000/wordlark-display-1"},
        AddressCase{"a forwarded display", "/run/user/1000", "localhost:10.0",
                    "/run/user/1000/wordlark-display-localhost-10"},
        AddressCase{"a path stays one file name", "/run/user/1000", "/tmp/launch/org.x:0",
                    "/run/user/1000/wordlark-display--tmp-launch-org-x-0"},
        AddressCase{"no runtime folder", nullptr, ":0", "/tmp/wordlark-display-0-user1000"},
        AddressCase{"an empty runtime folder", "", ":0", "/tmp/wordlark-display-0-user1000"},
        AddressCase{"no display", "/run/user/1000", nullptr, "/run/user/1000/wordlark-display-"}),
    kByName);

}  // namespace
}  // namespace wl::test
