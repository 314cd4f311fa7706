// The synonym menu: its header, its synonym items rebuilt at each popup, and what its items do.
#include "program_fixture.h"

namespace wl::test {
namespace {

using fake::MenuAnswer;
using Captions = std::vector<std::u16string>;

class SynonymMenuTest : public ProgramTest {
 protected:
  void SetUp() override {
    word.thesaurus = {
        {u"big", {{u"large", u"huge", u"vast"}, {u"important"}}},
        {u"huge", {{u"enormous", u"giant", u"immense", u"colossal"}}},
        {u"small", {{u"little"}}},
        {u"rhythm", {{u"R&B", u"beat"}}},
    };
    Start();
    desktop.clipboard.OtherProgramCopiesText(u"copied earlier");
  }

  // The user selects the word in "a <word> dog" and makes the gesture.
  void GestureOn(const std::u16string& word, MenuAnswer answer = MenuAnswer::Cancel()) {
    Select(u"a ", word, u" dog");
    Gesture(std::move(answer));
  }

  // The synonym items of the last menu, each checked to paste its own synonym.
  Captions Synonyms() const {
    Captions out;
    for (const MenuItem& item : LastMenu()) {
      if (item.command != Command::PasteSynonym) continue;
      EXPECT_EQ(item.index, static_cast<int>(out.size()) + 1) << "numbered in menu order";
      out.push_back(item.caption);
    }
    return out;
  }
};

struct HeaderCase {
  std::string name;
  std::u16string selection;
  std::u16string caption;
  bool enabled;
};

class SynonymMenuHeader : public SynonymMenuTest,
                          public ::testing::WithParamInterface<HeaderCase> {};

// The header quotes the selection up to 30 UTF-16 units, never splitting a character.
TEST_P(SynonymMenuHeader, QuotesTheSelectionUpToThirtyUnits) {
  GestureOn(u"something before");
  GestureOn(GetParam().selection);
  const MenuItem& header = LastMenu().front();
  EXPECT_EQ(header.caption, GetParam().caption);
  EXPECT_EQ(header.enabled, GetParam().enabled);
  EXPECT_EQ(header.command, Command::None);
}

const std::u16string kThirty(30, u'x');
const std::u16string kSmile = u"\U0001F600";  // two UTF-16 units

INSTANTIATE_TEST_SUITE_P(
    Cases, SynonymMenuHeader,
    ::testing::Values(HeaderCase{"nothing selected", u"", u"(No text selected)", false},
                      HeaderCase{"one unit", u"a", u"'a'", true},
                      HeaderCase{"30 units whole", kThirty, u"'" + kThirty + u"'", true},
                      HeaderCase{"31 units cut", kThirty + u"y", u"'" + kThirty + u"...'", true},
                      HeaderCase{"a pair ending at unit 30", std::u16string(28, u'x') + kSmile,
                                 u"'" + std::u16string(28, u'x') + kSmile + u"'", true},
                      HeaderCase{"a pair across the cut", std::u16string(29, u'x') + kSmile + u"z",
                                 u"'" + std::u16string(29, u'x') + u"...'", true},
                      HeaderCase{"an ampersand shows literally", u"R&B", u"'R&&B'", true},
                      HeaderCase{"ampersands count as one unit", std::u16string(29, u'x') + u"&&",
                                 u"'" + std::u16string(29, u'x') + u"&&...'", true}),
    kByName);

// A word found in another language's thesaurus: the header names that language, and the next
// popup on a word of the user's own language does not.
TEST_F(SynonymMenuTest, TheHeaderNamesAnotherLanguagesThesaurus) {
  word.thesaurus[u"Haus"] = {{u"Gebäude", u"Heim"}};
  word.languageOf[u"Haus"] = u"Deutsch";
  GestureOn(u"Haus");
  EXPECT_EQ(LastMenu().front().caption, u"'Haus' (Deutsch)");
  EXPECT_EQ(Synonyms(), (Captions{u"Gebäude", u"Heim"}));
  GestureOn(u"big");
  EXPECT_EQ(LastMenu().front().caption, u"'big'");
}

// Each popup looks the selection up anew and leaves none of the earlier items behind.
TEST_F(SynonymMenuTest, EachPopupRebuildsTheSynonymItems) {
  const std::vector<std::pair<std::u16string, Captions>> popups = {
      {u"big", {u"large", u"huge", u"vast"}},
      {u"huge", {u"enormous", u"giant", u"immense", u"colossal"}},  // more
      {u"small", {u"little"}},                                      // fewer
      {u"unknown", {}},                                             // none
      {u"big", {u"large", u"huge", u"vast"}},                       // looked up again
      {u"rhythm", {u"R&&B", u"beat"}},                              // shown literally
  };
  for (const auto& [looked, synonyms] : popups) {
    SCOPED_TRACE(Utf8(looked));
    GestureOn(looked);
    EXPECT_EQ(Synonyms(), synonyms);
  }
  EXPECT_EQ(WordCalls("SynonymInfo(").size(), popups.size()) << "nothing cached";
  EXPECT_EQ(word.liveObjects, 0) << "each lookup is released at once";
}

TEST_F(SynonymMenuTest, TheFixedItemsFrameTheSynonyms) {
  GestureOn(u"small");
  std::vector<std::tuple<std::u16string, Command, bool>> items;
  for (const MenuItem& item : LastMenu()) {
    items.emplace_back(item.separator ? u"-" : item.caption, item.command, item.enabled);
  }
  EXPECT_EQ(items, (std::vector<std::tuple<std::u16string, Command, bool>>{
                       {u"'small'", Command::None, true},
                       {u"-", Command::None, true},
                       {u"little", Command::PasteSynonym, true},
                       {u"&Thesaurus...", Command::ThesaurusOnSelection, true},
                       {u"-", Command::None, true},
                       {u"&Cancel", Command::None, true},
                       {u"E&xit Wordlark", Command::Exit, true},
                   }));
}

struct LookupCase {
  std::string name;
  std::u16string selection;
  std::optional<int32_t> meaningCount;
  std::optional<word::TextArray> list;
  Captions synonyms;
};

class SynonymLookup : public SynonymMenuTest, public ::testing::WithParamInterface<LookupCase> {};

// What the word processor answers, however odd, decides the items; the selection is looked up
// as it is, and only its first meaning's synonyms show.
TEST_P(SynonymLookup, ShowsTheFirstMeaningOfTheSelectionAsItIs) {
  GestureOn(u"big");  // items of an earlier popup, to be removed
  word.meaningCountOverride = GetParam().meaningCount;
  word.synonymListOverride = GetParam().list;
  GestureOn(GetParam().selection);
  EXPECT_EQ(WordCalls("SynonymInfo(").back(),
            "SynonymInfo(\"" + Utf8(GetParam().selection) + "\",Missing)");
  EXPECT_EQ(Synonyms(), GetParam().synonyms);
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SynonymLookup,
    ::testing::Values(
        LookupCase{"the empty selection", u"", {}, {}, {}},
        LookupCase{"untrimmed in its own case", u" Big ", {}, {}, {}},
        LookupCase{"the first meaning only", u"big", {}, {}, {u"large", u"huge", u"vast"}},
        LookupCase{"a negative meaning count goes on",
                   u"x",
                   -1,
                   word::TextArray{1, {u"a", u"b"}},
                   {u"a", u"b"}},
        LookupCase{"meaning count 0 stops", u"x", 0, word::TextArray{1, {u"a"}}, {}},
        LookupCase{"an empty list", u"x", 1, word::TextArray{1, {}}, {}},
        LookupCase{
            "element 0 never shows", u"x", 1, word::TextArray{0, {u"zero", u"one"}}, {u"one"}},
        LookupCase{"a list from index 3", u"x", 1, word::TextArray{3, {u"c", u"d"}}, {u"c", u"d"}},
        LookupCase{"an upper bound below 0", u"x", 1, word::TextArray{-3, {u"a", u"b"}}, {}}),
    kByName);

// Only what could be a word is looked up; a longer selection still heads the menu, cut, and
// still goes whole to the thesaurus item and back.
TEST_F(SynonymMenuTest, ASelectionLongerThanAnyWordIsNotLookedUp) {
  const std::u16string longest(kLongestLookup, u'a');
  GestureOn(longest);
  const size_t lookups = WordCalls("SynonymInfo(").size();
  const std::u16string longer = longest + u"b";
  word.dialogReplacement = u"short";
  GestureOn(longer, MenuAnswer::Choose(Command::ThesaurusOnSelection));
  EXPECT_EQ(WordCalls("SynonymInfo(").size(), lookups);
  EXPECT_TRUE(Synonyms().empty());
  EXPECT_EQ(LastMenu()[0].caption, u"'" + std::u16string(30, u'a') + u"...'");
  EXPECT_EQ(WordCalls("Range.Text=").back(), "Range.Text=(\"" + Utf8(longer) + "\")");
  EXPECT_EQ(desktop.foreground.text, u"a short dog");
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(SynonymMenuTest, TheFirstMeaningIsAskedForByNumberOneIn16Bits) {
  GestureOn(u"big");
  EXPECT_EQ(WordCalls("SynonymInfo.SynonymList"),
            std::vector<std::string>{"SynonymInfo.SynonymList(i16:1)"});
}

TEST_F(SynonymMenuTest, AListLongerThanTheMenuHoldsIsCut) {
  word.meaningCountOverride = 1;
  std::vector<std::u16string> many(40000, u"w");
  many[kMaxSynonymItems - 1] = u"last shown";
  word.synonymListOverride = word::TextArray{1, many};
  GestureOn(u"big");
  const Captions synonyms = Synonyms();
  ASSERT_EQ(synonyms.size(), static_cast<size_t>(kMaxSynonymItems));
  EXPECT_EQ(synonyms.back(), u"last shown");
  EXPECT_TRUE(Boxes().empty());
}

struct ChoiceCase {
  std::string name;
  std::u16string selection;
  MenuAnswer answer;
  std::u16string textAfter;
};

class SynonymChoice : public SynonymMenuTest, public ::testing::WithParamInterface<ChoiceCase> {};

// A synonym pastes exactly its own text; the header and Cancel only close the menu. The
// clipboard is as it was before the gesture in every case.
TEST_P(SynonymChoice, PastesExactlyItsTextOrNothing) {
  GestureOn(GetParam().selection, GetParam().answer);
  EXPECT_EQ(desktop.foreground.text, GetParam().textAfter);
  EXPECT_EQ(desktop.clipboard.Held(), fake::Clipboard::TextFormats(u"copied earlier"));
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SynonymChoice,
    ::testing::Values(
        ChoiceCase{"the second synonym", u"big", MenuAnswer::Choose(Command::PasteSynonym, 2),
                   u"a huge dog"},
        ChoiceCase{"a synonym with an ampersand", u"rhythm",
                   MenuAnswer::Choose(Command::PasteSynonym, 1), u"a R&B dog"},
        ChoiceCase{"the header or Cancel", u"big", MenuAnswer::Choose(Command::None), u"a big dog"},
        ChoiceCase{"closed without a choice", u"big", MenuAnswer::Cancel(), u"a big dog"}),
    kByName);

struct DialogCase {
  std::string name;
  std::function<void(fake::WordProcessor&)> arrange;
  std::u16string textAfter;
  size_t boxes;
};

class ThesaurusItem : public SynonymMenuTest, public ::testing::WithParamInterface<DialogCase> {};

// The thesaurus item opens the dialog on the selection and pastes whatever the document holds
// when the dialog is gone, also when the dialog failed.
TEST_P(ThesaurusItem, PastesWhatTheDocumentHoldsAfterTheDialog) {
  GetParam().arrange(word);
  word.dialogOpenedOn.clear();
  GestureOn(u"big", MenuAnswer::Choose(Command::ThesaurusOnSelection));
  EXPECT_EQ(WordCalls("Range.Text=").back(), "Range.Text=(\"big\")");
  EXPECT_EQ(desktop.foreground.shortcutsSeen.back(), "Ctrl+V") << "pasted in every case";
  EXPECT_EQ(desktop.foreground.text, GetParam().textAfter);
  EXPECT_EQ(desktop.clipboard.Held(), fake::Clipboard::TextFormats(u"copied earlier"));
  EXPECT_EQ(Boxes().size(), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThesaurusItem,
    ::testing::Values(DialogCase{"a replacement chosen",
                                 [](auto& w) { w.dialogReplacement = u"giant"; }, u"a giant dog",
                                 0},
                      DialogCase{"closed without a choice", [](auto&) {}, u"a big dog", 0},
                      DialogCase{"the dialog failed",
                                 [](auto& w) { w.failAt["Range.CheckSynonyms"] = u"No dialog"; },
                                 u"a big dog", 1}),
    kByName);

class FailingLookup : public SynonymMenuTest, public ::testing::WithParamInterface<std::string> {};

// A failing lookup is reported, and the menu opens all the same, without synonyms: the old
// items went before the lookup.
TEST_P(FailingLookup, IsReportedAndTheMenuStillOpensWithoutSynonyms) {
  GestureOn(u"big");
  word.failAt[GetParam()] = u"The thesaurus is busy";
  GestureOn(u"big");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, GeneralBox(u"THE THESAURUS IS BUSY"));
  EXPECT_EQ(desktop.menus.shown.size(), 2u);
  EXPECT_TRUE(Synonyms().empty());
  EXPECT_EQ(word.liveObjects, 0);
}

INSTANTIATE_TEST_SUITE_P(Members, FailingLookup,
                         ::testing::Values("SynonymInfo", "SynonymInfo.MeaningCount",
                                           "SynonymInfo.SynonymList"),
                         [](const auto& info) { return CaseName(info.param); });

TEST_F(SynonymMenuTest, AFailingDocumentReadIsReportedAndPastesNothing) {
  word.failAt["Range.Text"] = u"The document has gone away";
  GestureOn(u"big", MenuAnswer::Choose(Command::ThesaurusOnSelection));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, GeneralBox(u"THE DOCUMENT HAS GONE AWAY"));
  EXPECT_EQ(desktop.foreground.text, u"a big dog");
  EXPECT_EQ(desktop.foreground.shortcutsSeen, std::vector<std::string>{"Ctrl+C"}) << "no paste";
  EXPECT_TRUE(desktop.window.IsOpen());
}

TEST_F(SynonymMenuTest, ExitFromTheMenuEndsTheProgram) {
  GestureOn(u"big", MenuAnswer::Choose(Command::Exit));
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_TRUE(WordQuit());
  EXPECT_EQ(desktop.foreground.text, u"a big dog");
}

}  // namespace
}  // namespace wl::test
