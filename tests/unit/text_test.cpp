// UTF-8 <-> UTF-16 at the platform edge: valid text round-trips, broken input never reads
// past its end and becomes U+FFFD.
#include <gtest/gtest.h>

#include "platform/text.h"

namespace wl::test {
namespace {

TEST(TextTest, ConvertsValidTextBothWaysAndBrokenInputToReplacementCharacters) {
  const std::vector<std::pair<std::string, std::u16string>> cases = {
      {"", u""},
      {"plain", u"plain"},
      {"\xC3\xBC" "ber \xE2\x82\xAC \xF0\x9F\x98\x80", u"über € \U0001F600"},
      {"cut \xE2\x82", u"cut \uFFFD\uFFFD"},
      {"stray \x80 byte", u"stray \uFFFD byte"},
      {"overlong \xC0\xAF", u"overlong \uFFFD\uFFFD"},
      {"surrogate \xED\xA0\x80", u"surrogate \uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [utf8, utf16] : cases) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(Utf16(utf8), utf16);
    if (utf16.find(u'\uFFFD') == std::u16string::npos) {
      EXPECT_EQ(Utf8(utf16), utf8);
    }
  }
  EXPECT_EQ(Utf8(u"lone \xD800"), "lone \xEF\xBF\xBD");
}

}  // namespace
}  // namespace wl::test
