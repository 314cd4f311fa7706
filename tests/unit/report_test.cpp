// The error reporter: the box that each kind of failure gets, its exact text, and what the
// program does after it.
#include "app/error_reporter.h"
#include "program_fixture.h"

namespace wl::test {
namespace {

using Decision = ErrorReporter::Decision;

struct KindCase {
  std::string name;
  FailureKind kind;
  std::u16string description;
  std::u16string box;
  Decision decision;
};

class ReportByKind : public ::testing::TestWithParam<KindCase> {
 protected:
  fake::MessageBoxes boxes;
  ErrorReporter reporter{boxes, kTexts.supportAddress};
};

// Program errors get the general box, upper-cased, with the request to e-mail it. Problems of
// the user's own machine get a plain box with the description exactly as it must be typed.
// The word processor's absence gets its own box and ends the program.
TEST_P(ReportByKind, ShowsTheBoxTheKindCallsForAndDecidesWhatFollows) {
  const KindCase& c = GetParam();
  EXPECT_EQ(reporter.Report(Failure(c.kind, c.description)), c.decision);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, c.box);
  EXPECT_EQ(boxes.shown[0].title, u"Error");
  EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Exclamation);
}

const std::u16string kPath =
    u"The thesaurus file /usr/share/mythes/th_en_US_v2.dat is damaged at line 7: no meanings.";
const std::u16string kPackage =
    u"No thesaurus was found for the language de_DE. Install the Debian package mythes-de";

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReportByKind,
    ::testing::Values(
        KindCase{"general", FailureKind::General, u"Type mismatch", GeneralBox(u"TYPE MISMATCH"),
                 Decision::GoOn},
        KindCase{"general letters beyond ASCII", FailureKind::General,
                 u"\u00FCber \u01C6 \u03C9mega", GeneralBox(u"\u00DCBER \u01C4 \u03A9MEGA"),
                 Decision::GoOn},
        KindCase{"general empty", FailureKind::General, u"", GeneralBox(u""), Decision::GoOn},
        // The kind decides, not the text.
        KindCase{"general with the word processor's text", FailureKind::General,
                 u"ActiveX component can't create object",
                 GeneralBox(u"ACTIVEX COMPONENT CAN'T CREATE OBJECT"), Decision::GoOn},
        KindCase{"word processor missing", FailureKind::WordProcessorMissing,
                 u"ActiveX component can't create object", kWordMissingBox, Decision::Exit},
        KindCase{"word processor missing whatever its text", FailureKind::WordProcessorMissing,
                 u"Class not registered", kWordMissingBox, Decision::Exit},
        KindCase{"thesaurus data missing", FailureKind::ThesaurusDataMissing, kPackage, kPackage,
                 Decision::GoOn},
        KindCase{"thesaurus data damaged", FailureKind::ThesaurusDataDamaged, kPath, kPath,
                 Decision::GoOn},
        KindCase{"hook library unusable", FailureKind::HookLibraryUnusable,
                 u"Can't load the mouse-hook library 'dsmouse' (/opt/w/libdsmouse.so): missing",
                 u"Can't load the mouse-hook library 'dsmouse' (/opt/w/libdsmouse.so): missing",
                 Decision::GoOn},
        KindCase{"display unavailable", FailureKind::DisplayUnavailable,
                 u"The X server :1 lacks XInput 2.2", u"The X server :1 lacks XInput 2.2",
                 Decision::GoOn}),
    kByName);

TEST(ReportTest, AFailureOfAnotherTypeGetsTheGeneralBoxWithItsText) {
  fake::MessageBoxes boxes;
  ErrorReporter reporter{boxes, kTexts.supportAddress};
  EXPECT_EQ(reporter.Report(std::runtime_error("vector::at out of range")), Decision::GoOn);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, GeneralBox(u"VECTOR::AT OUT OF RANGE"));
}

// Through the program: a box leaves the help window as it was, shown or hidden.
class ReportInTheProgram : public ProgramTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReportInTheProgram, LeavesTheWindowAsItWas) {
  const bool hidden = GetParam();
  Start();
  if (hidden) desktop.window.Click("ok");
  word.failAt["Range.CheckSynonyms"] = u"The thesaurus failed";
  desktop.menus.answers.push_back(fake::MenuAnswer::Choose(Command::OpenThesaurus));
  desktop.tray.Raise(TrayEvent::RightButtonUp);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, GeneralBox(u"THE THESAURUS FAILED"));
  EXPECT_TRUE(desktop.window.IsOpen());
  EXPECT_EQ(desktop.window.IsVisible(), !hidden);
  EXPECT_EQ(desktop.window.State(), hidden ? WindowState::Minimized : WindowState::Normal);
}

INSTANTIATE_TEST_SUITE_P(Window, ReportInTheProgram, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Hidden" : "Shown"; });

}  // namespace
}  // namespace wl::test
