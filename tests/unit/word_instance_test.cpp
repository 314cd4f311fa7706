// The hidden word-processor instance: opening, the thesaurus dialog, reading back, closing.
#include "desktop_fixture.h"

namespace wl::test {
namespace {

using modWord::WordApp;
using modWord::WordDoc;

class WordInstanceTest : public DesktopTest {
 protected:
  std::vector<std::string> WordCalls() { return fake::LogOf("Word."); }
};

enum class Instance { Closed, HalfOpen, Open };

Instance State() {
  if (!WordApp) return Instance::Closed;
  return WordDoc ? Instance::Open : Instance::HalfOpen;
}

TEST_F(WordInstanceTest, OpeningRunsItsFourStepsInOrderAndReleasesEveryHelperObject) {
  modWord::OpenWordInstance();
  EXPECT_EQ(fake::Log(), (std::vector<std::string>{
                             "CreateApplication({000209FF-0000-0000-C000-000000000046})",
                             "Word.Documents",
                             "Word.Documents.Add(Missing,Missing,Missing,False)",
                             "Word.WordBasic",
                             "Word.WordBasic.FileNew",
                             "Word.Visible=(False)",
                         }));
  EXPECT_EQ(State(), Instance::Open);
  EXPECT_EQ(fake::Word().liveObjects, 0);
}

// Where a failure leaves the instance, and what closing it afterwards touches.
TEST_F(WordInstanceTest, AFailureAtEachStepLeavesItsStateAndClosingClosesWhatExists) {
  struct Case {
    const char* failAt;
    Instance state;
    std::vector<std::string> closing;
  };
  const std::vector<std::string> closeBoth = {"Word.Document.Close(i32:0,Missing,Missing)",
                                              "Word.Quit(i32:0,Missing,Missing)"};
  const std::vector<Case> cases = {
      {"CreateApplication", Instance::Closed, {}},
      {"Documents", Instance::HalfOpen, {"Word.Quit(i32:0,Missing,Missing)"}},
      {"Documents.Add", Instance::HalfOpen, {"Word.Quit(i32:0,Missing,Missing)"}},
      {"WordBasic", Instance::Open, closeBoth},
      {"WordBasic.FileNew", Instance::Open, closeBoth},
      {"Visible=", Instance::Open, closeBoth},
      {"", Instance::Open, closeBoth},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    SetUp();
    if (*c.failAt) fake::Word().failAt[c.failAt] = u"It broke";
    if (*c.failAt) {
      EXPECT_THROW(modWord::OpenWordInstance(), Failure);
    } else {
      modWord::OpenWordInstance();
    }
    EXPECT_EQ(State(), c.state);
    EXPECT_EQ(fake::Word().liveObjects, 0);

    fake::Log().clear();
    modWord::CloseWordInstance();
    EXPECT_EQ(WordCalls(), c.closing);
    EXPECT_EQ(State(), Instance::Closed);
    EXPECT_TRUE(Boxes().empty());
  }
}

TEST_F(WordInstanceTest, WordMissingFailsWithTheDescriptionTheReporterRecognises) {
  fake::Word().installed = false;
  try {
    modWord::OpenWordInstance();
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Description(), u"ActiveX component can't create object");
  }
  EXPECT_EQ(State(), Instance::Closed);
}

// The user ended the word processor from outside: shutdown reports and still completes.
TEST_F(WordInstanceTest, FailuresWhileClosingAreReportedAndClosingGoesOn) {
  modWord::OpenWordInstance();
  fake::Word().failAt["Document.Close"] = u"The server went away";
  fake::Word().failAt["Quit"] = u"The server went away";
  fake::Log().clear();
  modWord::CloseWordInstance();
  EXPECT_EQ(WordCalls().size(), 2u) << "Quit is still tried after Close failed";
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(State(), Instance::Closed);
}

TEST_F(WordInstanceTest, TheDialogGetsTheTextAndLeavesWhatTheUserChose) {
  struct Case {
    std::u16string text;
    std::optional<std::u16string> choice;
    std::u16string after;
  };
  const std::vector<Case> cases = {
      {u"", std::nullopt, u""},
      {u"", u"cheerful", u"cheerful"},
      {u"happy", std::nullopt, u"happy"},
      {u"happy", u"glad", u"glad"},
      {u" Straße\r\n", std::nullopt, u" Straße\r\n"},
  };
  for (const auto& c : cases) {
    SetUp();
    modWord::OpenWordInstance();
    fake::Word().documentText = u"left over";
    fake::Word().dialogReplacement = c.choice;
    fake::Log().clear();

    modWord::ShowThesaurusDialog(c.text);
    EXPECT_EQ(fake::Word().dialogOpenedOn, std::vector<std::u16string>{c.text});
    EXPECT_EQ(modWord::ReadDocumentText(), c.after) << "nothing trimmed or converted";
    EXPECT_EQ(WordCalls(), (std::vector<std::string>{
                               "Word.Document.Range(Missing,Missing)",
                               "Word.Range.Text=(\"" + Utf8(c.text) + "\")",
                               "Word.Document.Range(Missing,Missing)",
                               "Word.Range.CheckSynonyms",
                               "Word.Document.Range(Missing,Missing)",
                               "Word.Range.Text",
                           }));
    EXPECT_EQ(fake::Word().liveObjects, 0);
    EXPECT_TRUE(Boxes().empty());
  }
}

// The word processor keeps a final paragraph mark at the end of every document; read back
// with the dialog's result it would paste a line break after the word. Only that mark goes:
// breaks of the text's own stay, and a component without the mark gives its text whole.
TEST_F(WordInstanceTest, TheTextReadBackLeavesOutTheDocumentsFinalParagraphMark) {
  const struct {
    bool mark;
    std::u16string document;
    std::u16string read;
  } cases[] = {
      {true, u"glad", u"glad"},
      {true, u"two\rparagraphs\r", u"two\rparagraphs\r"},
      {true, u"", u""},
      {false, u"glad", u"glad"},
  };
  for (const auto& c : cases) {
    SetUp();
    modWord::OpenWordInstance();
    fake::Word().finalParagraphMark = c.mark;
    fake::Word().documentText = c.document;
    EXPECT_EQ(modWord::ReadDocumentText(), c.read);
  }
}

TEST_F(WordInstanceTest, ADialogFailureAtEachStepIsReportedOnceAndTheCallerGoesOn) {
  for (const char* member : {"Document.Range", "Range.Text=", "Range.CheckSynonyms"}) {
    SCOPED_TRACE(member);
    SetUp();
    modWord::OpenWordInstance();
    fake::Word().failAt[member] = u"Thesaurus trouble";
    EXPECT_NO_THROW(modWord::ShowThesaurusDialog(u"word"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(u"THESAURUS TROUBLE"), std::u16string::npos);
    EXPECT_TRUE(fake::Word().dialogOpenedOn.empty());
    EXPECT_EQ(fake::Word().liveObjects, 0);
  }
}

TEST_F(WordInstanceTest, CallsWithoutAnOpenInstanceFailClearlyInsteadOfCrashing) {
  EXPECT_THROW(modWord::ReadDocumentText(), Failure);
  EXPECT_NO_THROW(modWord::ShowThesaurusDialog(u"word"));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].text.find(u"NOT OPEN"), std::u16string::npos);
  EXPECT_NO_THROW(modWord::CloseWordInstance());
}

}  // namespace
}  // namespace wl::test
