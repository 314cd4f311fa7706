// The error reporter: which box, its exact text, and what happens after it.
#include "report/report.h"
#include "desktop_fixture.h"

namespace wl::test {
namespace {

using fake::Toolkit;

class ReportTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    StartAndClearLog();
  }
};

std::u16string General(const std::u16string& upper) {
  return u"Oops! The following error occurred: \r\n" + upper +
         u"\r\n\r\nPlease e-mail the capitalized error description above to " + SupportAddress() +
         u" so I can fix it!";
}

TEST_F(ReportTest, TheWordMissingDescriptionInAnyCaseUnloadsAfterItsBox) {
  for (const char16_t* description :
       {u"ActiveX component can't create object", u"activex component can't create object",
        u"ACTIVEX COMPONENT CAN'T CREATE OBJECT", u"aCtIvEx CoMpOnEnT cAn'T cReAtE oBjEcT"}) {
    SCOPED_TRACE(Utf8(description));
    SetUp();
    ReportError(description);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, kWordMissingMessage);
    EXPECT_EQ(Boxes()[0].style, 48);
    EXPECT_EQ(Boxes()[0].title, u"Error");
    EXPECT_FALSE(Toolkit().loaded);
    EXPECT_EQ(fake::CountOf("Shell_NotifyIconA(2)"), 1u) << "unloaded with reason 1";
    EXPECT_EQ(fake::LogOf("MsgBox").size(), 1u);
    EXPECT_LT(std::find(fake::Log().begin(), fake::Log().end(), "MsgBox(48,Error)"),
              std::find(fake::Log().begin(), fake::Log().end(), "DestroyForm"))
        << "the box comes before the unload";
  }
}

// Near misses, and other descriptions: the general box, upper-cased, and nothing changes.
TEST_F(ReportTest, EveryOtherDescriptionGivesTheGeneralBoxAndChangesNothing) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"ActiveX component can't create object.", u"ACTIVEX COMPONENT CAN'T CREATE OBJECT."},
      {u" ActiveX component can't create object", u" ACTIVEX COMPONENT CAN'T CREATE OBJECT"},
      {u"ActiveX component can't create object ", u"ACTIVEX COMPONENT CAN'T CREATE OBJECT "},
      {u"ActiveX component cannot create object", u"ACTIVEX COMPONENT CANNOT CREATE OBJECT"},
      {u"File not found: dsmouse", u"FILE NOT FOUND: DSMOUSE"},
      {u"", u""},
      {u"über ǆ ωmega", u"ÜBER Ǆ ΩMEGA"},
  };
  for (const auto& [description, upper] : cases) {
    SCOPED_TRACE(Utf8(description));
    for (bool hidden : {false, true}) {
      SetUp();
      if (hidden) fake::ClickControl("cmdOK");
      const bool visible = Toolkit().visible;
      const int16_t state = Toolkit().windowState;
      fake::Log().clear();

      ReportError(description);
      ASSERT_EQ(Boxes().size(), 1u);
      EXPECT_EQ(Boxes()[0].style, 48);
      EXPECT_EQ(Boxes()[0].title, u"Error");
      EXPECT_EQ(Steps(), std::vector<std::string>{"MsgBox(48,Error)"});
      EXPECT_TRUE(Toolkit().loaded);
      EXPECT_EQ(Toolkit().visible, visible);
      EXPECT_EQ(Toolkit().windowState, state);
      EXPECT_EQ(Boxes()[0].text, General(upper));
    }
  }
}

TEST_F(ReportTest, AnEmptyDescriptionLeavesTheSecondLineEmpty) {
  ReportError(u"");
  EXPECT_EQ(Boxes()[0].text.rfind(u"Oops! The following error occurred: \r\n\r\n\r\nPlease", 0),
            0u);
}

}  // namespace
}  // namespace wl::test
