// The hidden word-processor session: opening, the thesaurus dialog, reading back, closing. The
// calls and their arguments are what the word processor's automation server expects.
#include <gtest/gtest.h>

#include "app/failure_sink.h"
#include "case_name.h"
#include "platform/failure.h"
#include "platform/fake/fake_word.h"
#include "platform/text.h"
#include "word/word_session.h"

namespace wl::test {
namespace {

using Calls = std::vector<std::string>;

// Keeps the description of every failure the session reports.
class ReportedFailures : public FailureSink {
 public:
  void Handle(const std::exception& failure) override {
    const auto* ours = dynamic_cast<const Failure*>(&failure);
    descriptions.push_back(ours ? ours->Description() : Utf16(failure.what()));
  }
  std::vector<std::u16string> descriptions;
};

class WordSessionTest : public ::testing::Test {
 protected:
  Calls CallsSince(size_t from) const { return Calls(word.calls.begin() + from, word.calls.end()); }

  fake::WordProcessor word;
  ReportedFailures failures;
  word::Session session{word.Factory(), failures};
};

const Calls kCloseBoth = {"Document.Close(i32:0,Missing,Missing)", "Quit(i32:0,Missing,Missing)"};
const Calls kQuitOnly = {"Quit(i32:0,Missing,Missing)"};

TEST_F(WordSessionTest, OpeningRunsItsStepsInOrderAndReleasesEveryHelperObject) {
  session.Open();
  EXPECT_EQ(word.calls, (Calls{
                            "CreateApplication",
                            "Documents",
                            "Documents.Add(Missing,Missing,Missing,False)",
                            "WordBasic",
                            "WordBasic.FileNew",
                            "Visible=(False)",
                        }));
  EXPECT_EQ(word.liveObjects, 0);
}

struct OpenFailureCase {
  std::string name;  // the member that fails
  Calls closing;     // what closing afterwards touches
};

class OpeningFails : public WordSessionTest,
                     public ::testing::WithParamInterface<OpenFailureCase> {};

// A failure at each step of opening leaves what was made so far, and closing closes exactly that.
TEST_P(OpeningFails, AndClosingClosesWhatExists) {
  word.failAt[GetParam().name] = u"It broke";
  EXPECT_THROW(session.Open(), Failure);
  EXPECT_EQ(word.liveObjects, 0);

  const size_t before = word.calls.size();
  session.Close();
  EXPECT_EQ(CallsSince(before), GetParam().closing);
  EXPECT_TRUE(failures.descriptions.empty());

  const size_t after = word.calls.size();
  session.Close();
  EXPECT_EQ(word.calls.size(), after) << "closed once, nothing left to close";
}

INSTANTIATE_TEST_SUITE_P(Steps, OpeningFails,
                         ::testing::Values(OpenFailureCase{"CreateApplication", {}},
                                           OpenFailureCase{"Documents", kQuitOnly},
                                           OpenFailureCase{"Documents.Add", kQuitOnly},
                                           OpenFailureCase{"WordBasic", kCloseBoth},
                                           OpenFailureCase{"WordBasic.FileNew", kCloseBoth},
                                           OpenFailureCase{"Visible=", kCloseBoth}),
                         kByName);

TEST_F(WordSessionTest, ClosingAnOpenSessionClosesTheDocumentThenQuits) {
  session.Open();
  const size_t before = word.calls.size();
  session.Close();
  EXPECT_EQ(CallsSince(before), kCloseBoth);
}

TEST_F(WordSessionTest, WithoutTheWordProcessorOpeningFailsWithItsKind) {
  word.installed = false;
  try {
    session.Open();
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Kind(), FailureKind::WordProcessorMissing);
    EXPECT_EQ(failure.Description(), u"ActiveX component can't create object");
  }
  session.Close();
  EXPECT_TRUE(word.calls.empty()) << "nothing to close or quit";
}

// The user ended the word processor from outside: each failure is reported and Quit is still
// tried.
TEST_F(WordSessionTest, FailuresWhileClosingAreReportedAndClosingGoesOn) {
  session.Open();
  word.failAt["Document.Close"] = u"The server went away";
  word.failAt["Quit"] = u"The server went away";
  const size_t before = word.calls.size();
  session.Close();
  EXPECT_EQ(CallsSince(before), kCloseBoth);
  EXPECT_EQ(failures.descriptions.size(), 2u);
}

struct DialogCase {
  std::string name;
  std::u16string text;
  std::optional<std::u16string> choice;
  std::u16string after;
};

class ThesaurusDialog : public WordSessionTest, public ::testing::WithParamInterface<DialogCase> {};

// The dialog opens on the text in the whole document and leaves what the user chose; the text
// read back is neither trimmed nor converted.
TEST_P(ThesaurusDialog, GetsTheTextAndLeavesWhatTheUserChose) {
  session.Open();
  word.documentText = u"left over";
  word.dialogReplacement = GetParam().choice;
  const size_t before = word.calls.size();

  session.ShowThesaurusDialog(GetParam().text);
  EXPECT_EQ(word.dialogOpenedOn, std::vector<std::u16string>{GetParam().text});
  EXPECT_EQ(session.ReadDocumentText(), GetParam().after);
  EXPECT_EQ(CallsSince(before), (Calls{
                                    "Document.Range(Missing,Missing)",
                                    "Range.Text=(\"" + Utf8(GetParam().text) + "\")",
                                    "Document.Range(Missing,Missing)",
                                    "Range.CheckSynonyms",
                                    "Document.Range(Missing,Missing)",
                                    "Range.Text",
                                }));
  EXPECT_EQ(word.liveObjects, 0);
  EXPECT_TRUE(failures.descriptions.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThesaurusDialog,
    ::testing::Values(DialogCase{"empty closed", u"", std::nullopt, u""},
                      DialogCase{"empty chosen", u"", u"cheerful", u"cheerful"},
                      DialogCase{"word closed", u"happy", std::nullopt, u"happy"},
                      DialogCase{"word chosen", u"happy", u"glad", u"glad"},
                      DialogCase{"spaces and breaks kept", u" Stra\u00DFe\r\n", std::nullopt,
                                 u" Stra\u00DFe\r\n"}),
    kByName);

struct ParagraphMarkCase {
  std::string name;
  bool mark;
  std::u16string document;
  std::u16string read;
};

class FinalParagraphMark : public WordSessionTest,
                           public ::testing::WithParamInterface<ParagraphMarkCase> {};

// The word processor keeps a final paragraph mark at the end of every document; read back with
// the dialog's result it would paste a line break after the word. Only that mark goes.
TEST_P(FinalParagraphMark, IsLeftOutOfTheTextReadBack) {
  session.Open();
  word.finalParagraphMark = GetParam().mark;
  word.documentText = GetParam().document;
  EXPECT_EQ(session.ReadDocumentText(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FinalParagraphMark,
    ::testing::Values(ParagraphMarkCase{"a word", true, u"glad", u"glad"},
                      ParagraphMarkCase{"breaks of the text's own stay", true, u"two\rparagraphs\r",
                                        u"two\rparagraphs\r"},
                      ParagraphMarkCase{"an empty document", true, u"", u""},
                      ParagraphMarkCase{"a component without the mark", false, u"glad", u"glad"}),
    kByName);

class DialogFails : public WordSessionTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DialogFails, IsReportedOnceAndTheCallerGoesOn) {
  session.Open();
  word.failAt[GetParam()] = u"Thesaurus trouble";
  EXPECT_NO_THROW(session.ShowThesaurusDialog(u"word"));
  EXPECT_EQ(failures.descriptions, std::vector<std::u16string>{u"Thesaurus trouble"});
  EXPECT_TRUE(word.dialogOpenedOn.empty());
  EXPECT_EQ(word.liveObjects, 0);
}

INSTANTIATE_TEST_SUITE_P(Members, DialogFails,
                         ::testing::Values("Document.Range", "Range.Text=", "Range.CheckSynonyms"),
                         [](const auto& info) { return CaseName(info.param); });

TEST_F(WordSessionTest, CallsWithoutAnOpenSessionFailClearlyInsteadOfCrashing) {
  EXPECT_THROW(session.ReadDocumentText(), Failure);
  EXPECT_THROW(session.FirstMeaningSynonyms(u"word"), Failure);
  EXPECT_NO_THROW(session.ShowThesaurusDialog(u"word"));
  ASSERT_EQ(failures.descriptions.size(), 1u);
  EXPECT_NE(failures.descriptions[0].find(u"not open"), std::u16string::npos);
  EXPECT_NO_THROW(session.Close());
}

}  // namespace
}  // namespace wl::test
