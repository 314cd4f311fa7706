// The tray icon's record for the shell: its fields, and the tip in the ANSI code page, cut
// after a whole character and always zero-terminated.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/messages.h"
#include "platform/win32/tray_record.h"

namespace wl::win32 {
namespace {

// A code page with one character of two bytes, as the East Asian ones have many.
std::string ToTestCodePage(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c == u'é') {
      out += '\xE9';
    } else if (c == u'猫') {
      out += "\x94\x4C";
    } else {
      out += '?';
    }
  }
  return out;
}

std::string Bytes(const std::array<char, kTipBytes>& field) {
  return std::string(field.data(), kTipBytes);
}

// The expected tip field: the text, then zeros to 64 bytes.
std::string Field(const std::string& text) {
  return text + std::string(kTipBytes - text.size(), '\0');
}

struct TipCase {
  std::string name;
  std::u16string tip;
  std::string field;
};

class TrayTipTest : public ::testing::TestWithParam<TipCase> {};

TEST_P(TrayTipTest, IsTheCodePagesBytesCutAfterAWholeCharacter) {
  EXPECT_EQ(Bytes(TrayTip(GetParam().tip, ToTestCodePage)), Field(GetParam().field));
}

INSTANTIATE_TEST_SUITE_P(
    Tips, TrayTipTest,
    ::testing::Values(
        TipCase{"Caption", u"Wordlark 1.0", "Wordlark 1.0"},
        TipCase{"Empty", u"", ""},
        TipCase{"AccentedLetterInOneByte", u"Café", "Caf\xE9"},
        TipCase{"CharacterTheCodePageLacks", u"a★b", "a?b"},
        TipCase{"SixtyThreeBytesFit", std::u16string(63, u'a'), std::string(63, 'a')},
        TipCase{"LongerCutAtSixtyThree", std::u16string(80, u'a'), std::string(63, 'a')},
        TipCase{"TwoByteCharacterFitsWhole", std::u16string(61, u'a') + u"猫",
                std::string(61, 'a') + "\x94\x4C"},
        TipCase{"TwoByteCharacterNeverSplit", std::u16string(62, u'a') + u"猫b",
                std::string(62, 'a')}),
    [](const auto& info) { return info.param.name; });

TEST(TrayRecordTest, AddingNamesWindowIconCallbackAndTipRemovingOnlyWindowAndId) {
  const TrayRecord adding = AddingRecord(0x1234, 0x5678, u"Wordlark 1.0", ToTestCodePage);
  EXPECT_EQ(adding.window, 0x1234u);
  EXPECT_EQ(adding.id, kTrayIconId);
  EXPECT_EQ(adding.flags, kTrayMessageFlag | kTrayIconFlag | kTrayTipFlag);
  EXPECT_EQ(adding.callbackMessage, kTrayCallbackMessage);
  EXPECT_EQ(adding.icon, 0x5678u);
  EXPECT_EQ(Bytes(adding.tip), Field("Wordlark 1.0"));

  const TrayRecord removing = RemovingRecord(0x1234);
  EXPECT_EQ(removing, (TrayRecord{.window = 0x1234, .id = kTrayIconId}));
}

}  // namespace
}  // namespace wl::win32
