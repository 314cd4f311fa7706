// The synonym menu: its header, its synonym items rebuilt at each popup, and its items'
// actions.
#include "desktop_fixture.h"
#include "platform/fake/fake_foreground.h"

namespace wl::test {
namespace {

using fake::Foreground;
using fake::Toolkit;
using Captions = std::vector<std::u16string>;

class PopupMenuTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    fake::Word().thesaurus = {
        {u"big", {{u"large", u"huge", u"vast"}, {u"important"}}},
        {u"huge", {{u"enormous", u"giant", u"immense", u"colossal"}}},
        {u"small", {{u"little"}}},
        {u"rhythm", {{u"R&B", u"beat"}}},
    };
    StartAndClearLog();
    fake::OtherProgramCopiesText(u"copied earlier");
  }

  // The user has selected `word` in a program and captured it (Alt already let go).
  static void Capture(const std::u16string& word) {
    fake::OpenForeground(u"a " + word + u" dog", 2, word.size());
    modPopup::CaptureSelection(18);
  }

  static void PopUp(std::optional<MenuItemId> choose = std::nullopt) {
    Toolkit().menuAnswers.push_back({choose, nullptr});
    modPopup::ShowSynonymMenu();
  }

  // The menu as it stood when it popped up last: every item's caption, and whether it showed.
  static std::vector<std::pair<std::u16string, bool>> Shown() {
    std::vector<std::pair<std::u16string, bool>> out;
    for (const auto& item : Toolkit().menusShown.back().Items()) {
      out.emplace_back(item.caption, item.visible);
    }
    return out;
  }

  // The synonym items that showed, in menu order, checked to stand where they belong.
  static Captions ShownSynonyms() {
    Captions out;
    const auto& items = Toolkit().menusShown.back().Items();
    int16_t previous = 0;
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].id.name != "mnuSyn" || items[i].id.index == 0) continue;
      EXPECT_GT(items[i].id.index, previous) << "elements stand in index order";
      previous = items[i].id.index;
      EXPECT_TRUE(items[i].visible);
      EXPECT_EQ(items[i - 1].id.name, "mnuSyn") << "after the template or the one before";
      out.push_back(items[i].caption);
    }
    return out;
  }
};

TEST_F(PopupMenuTest, TheHeaderQuotesTheSelectionUpToThirtyUnits) {
  const std::u16string thirty(30, u'x');
  const std::u16string smile = u"\U0001F600";  // two UTF-16 units
  const struct {
    const char* name;
    std::u16string text;
    std::u16string caption;
    bool enabled;
  } cases[] = {
      {"empty", u"", u"(No text selected)", false},
      {"one unit", u"a", u"'a'", true},
      {"30 units, whole", thirty, u"'" + thirty + u"'", true},
      {"31 units, cut", thirty + u"y", u"'" + thirty + u"...'", true},
      {"a pair ending at unit 30", std::u16string(28, u'x') + smile,
       u"'" + std::u16string(28, u'x') + smile + u"'", true},
      {"a pair across the cut", std::u16string(29, u'x') + smile + u"z",
       u"'" + std::u16string(29, u'x') + u"...'", true},
      {"an ampersand shows literally", u"R&B", u"'R&&B'", true},
      {"ampersands count as one unit", std::u16string(29, u'x') + u"&&",
       u"'" + std::u16string(29, u'x') + u"&&...'", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    modPopup::SetSelectionHeader(u"something before");
    modPopup::SetSelectionHeader(c.text);
    const MenuItem& header = frmHelp::mnuWordlark().Item({"mnuLarkSelection"});
    EXPECT_EQ(header.caption, c.caption);
    EXPECT_EQ(header.enabled, c.enabled);
  }
}

// Each popup looks the selection up anew and leaves none of the earlier items behind.
TEST_F(PopupMenuTest, EachPopupRebuildsTheSynonymItems) {
  const struct {
    std::u16string word;
    Captions synonyms;
  } popups[] = {
      {u"big", {u"large", u"huge", u"vast"}},
      {u"huge", {u"enormous", u"giant", u"immense", u"colossal"}},  // more
      {u"small", {u"little"}},                                      // fewer
      {u"unknown", {}},                                             // none
      {u"big", {u"large", u"huge", u"vast"}},                       // looked up again
      {u"rhythm", {u"R&&B", u"beat"}},                              // shown literally
  };
  for (const auto& popup : popups) {
    SCOPED_TRACE(Utf8(popup.word));
    modPopup::SelectedText = popup.word;
    PopUp();
    EXPECT_EQ(ShownSynonyms(), popup.synonyms);
    EXPECT_EQ(frmHelp::mnuWordlark().UpperBound("mnuSyn"),
              static_cast<int16_t>(popup.synonyms.size()));
  }
  EXPECT_EQ(fake::LogOf("Word.SynonymInfo(").size(), std::size(popups)) << "nothing cached";
  EXPECT_EQ(fake::Word().liveObjects, 0) << "each lookup is released at once";
}

TEST_F(PopupMenuTest, TheFixedItemsFrameTheSynonymsAndTheTemplateNeverShows) {
  modPopup::SelectedText = u"small";
  modPopup::SetSelectionHeader(u"small");
  PopUp();
  EXPECT_EQ(Shown(), (std::vector<std::pair<std::u16string, bool>>{
                         {u"'small'", true},
                         {u"-", true},
                         {u"mnuSyn", false},
                         {u"little", true},
                         {u"&Thesaurus...", true},
                         {u"-", true},
                         {u"&Cancel", true},
                         {u"E&xit Wordlark", true},
                     }));
}

// What the word processor answers, however odd, decides the items; the word goes unchanged.
TEST_F(PopupMenuTest, TheLookupTakesTheSelectionAsItIsAndShowsTheFirstMeaningOnly) {
  const struct {
    const char* name;
    std::u16string word;
    std::optional<int32_t> meaningCount;
    std::optional<word::TextArray> list;
    Captions synonyms;
  } cases[] = {
      {"the empty selection is looked up too", u"", {}, {}, {}},
      {"untrimmed, in its own case", u" Big ", {}, {}, {}},
      {"a negative meaning count goes on",
       u"x",
       -1,
       word::TextArray{1, {u"a", u"b"}},
       {u"a", u"b"}},
      {"meaning count 0 stops", u"big", 0, word::TextArray{1, {u"a"}}, {}},
      {"upper bound 0 adds nothing", u"x", 1, word::TextArray{1, {}}, {}},
      {"element 0 never shows", u"x", 1, word::TextArray{0, {u"zero", u"one"}}, {u"one"}},
      {"a list from index 3 shows its elements",
       u"x",
       1,
       word::TextArray{3, {u"c", u"d"}},
       {u"c", u"d"}},
      {"an upper bound below 0 adds nothing", u"x", 1, word::TextArray{-3, {u"a", u"b"}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fake::Word().meaningCountOverride = c.meaningCount;
    fake::Word().synonymListOverride = c.list;
    modPopup::SelectedText = u"big";
    PopUp();  // items of an earlier popup, to be removed
    modPopup::SelectedText = c.word;
    PopUp();
    EXPECT_EQ(fake::LogOf("Word.SynonymInfo(").back(),
              "Word.SynonymInfo(\"" + Utf8(c.word) + "\",Missing)");
    EXPECT_EQ(ShownSynonyms(), c.synonyms);
    fake::Word().meaningCountOverride = 0;
    PopUp();
    EXPECT_TRUE(ShownSynonyms().empty()) << "and the next popup removes them all";
    EXPECT_TRUE(Boxes().empty());
  }
  EXPECT_EQ(fake::CountOf("Word.SynonymInfo.SynonymList(i16:1)"), 2u) << "meaning 1, 16 bits";
}

TEST_F(PopupMenuTest, AListLongerThanSixteenBitIndicesHoldIsCut) {
  fake::Word().meaningCountOverride = 1;
  fake::Word().synonymListOverride = word::TextArray{1, std::vector<std::u16string>(40000, u"w")};
  PopUp();
  EXPECT_EQ(frmHelp::mnuWordlark().UpperBound("mnuSyn"), modPopup::kMaxSynonymItems);
  EXPECT_TRUE(Boxes().empty());
}

// Choosing a synonym pastes that synonym itself; the header and Cancel only close the menu.
TEST_F(PopupMenuTest, ChoosingAnItemPastesExactlyItsTextOrNothing) {
  const struct {
    const char* name;
    std::u16string word;
    std::optional<MenuItemId> choose;
    std::u16string textAfter;
  } cases[] = {
      {"the second synonym", u"big", MenuItemId{"mnuSyn", 2}, u"a huge dog"},
      {"a synonym with &", u"rhythm", MenuItemId{"mnuSyn", 1}, u"a R&B dog"},
      {"the header", u"big", MenuItemId{"mnuLarkSelection"}, u"a big dog"},
      {"Cancel", u"big", MenuItemId{"mnuLarkCancel"}, u"a big dog"},
      {"closed without a choice", u"big", std::nullopt, u"a big dog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Capture(c.word);
    fake::Log().clear();
    PopUp(c.choose);
    fake::Pump();
    EXPECT_EQ(Foreground().text, c.textAfter);
    EXPECT_EQ(fake::Clipboard().formats.at(fake::kTextFormat), fake::TextBytes(u"copied earlier"))
        << "the clipboard is as before the gesture, chosen or cancelled";
    if (c.textAfter == u"a big dog") {
      EXPECT_EQ(fake::CountOf("Clipboard.SetText"), 0u);
    }
  }
}

// The thesaurus item pastes whatever the document holds when the dialog is gone.
TEST_F(PopupMenuTest, TheThesaurusItemPastesWhatTheDocumentHoldsAfterTheDialog) {
  const struct {
    const char* name;
    std::function<void()> arrange;
    std::u16string textAfter;
    size_t boxes;
  } cases[] = {
      {"a replacement chosen", [] { fake::Word().dialogReplacement = u"giant"; }, u"a giant dog",
       0},
      {"closed without a choice", [] {}, u"a big dog", 0},
      {"the dialog failed", [] { fake::Word().failAt["Range.CheckSynonyms"] = u"No dialog"; },
       u"a big dog", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Capture(u"big");
    c.arrange();
    fake::Log().clear();
    PopUp(MenuItemId{"mnuLarkThesaurus"});
    fake::Pump();
    EXPECT_EQ(fake::CountOf("Word.Range.Text=(\"big\")"), 1u)
        << "the dialog opens on the selection";
    EXPECT_EQ(fake::CountOf("Clipboard.SetText"), 1u) << "pasted in every case";
    EXPECT_EQ(Foreground().text, c.textAfter);
    EXPECT_EQ(Boxes().size(), c.boxes);
  }
}

// Failures the word processor raises on these roads are reported, and the menu still works.
TEST_F(PopupMenuTest, AFailingLookupIsReportedAndTheMenuStillOpensWithoutSynonyms) {
  for (const char* member :
       {"SynonymInfo", "SynonymInfo.MeaningCount", "SynonymInfo.SynonymList"}) {
    SCOPED_TRACE(member);
    SetUp();
    modPopup::SelectedText = u"big";
    PopUp();
    fake::Word().failAt[member] = u"The thesaurus is busy";
    PopUp();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(u"THE THESAURUS IS BUSY"), std::u16string::npos);
    EXPECT_EQ(Toolkit().menusShown.size(), 2u) << "the menu opens all the same";
    EXPECT_TRUE(ShownSynonyms().empty()) << "the old items went before the lookup";
    EXPECT_EQ(fake::Word().liveObjects, 0);
  }
}

TEST_F(PopupMenuTest, AFailingDocumentReadIsReportedAndPastesNothing) {
  Capture(u"big");
  fake::Word().failAt["Range.Text"] = u"The document has gone away";
  fake::Log().clear();
  Toolkit().menuAnswers.push_back({MenuItemId{"mnuLarkThesaurus"}, nullptr});
  EXPECT_NO_THROW(modPopup::ShowSynonymMenu());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].text.find(u"THE DOCUMENT HAS GONE AWAY"), std::u16string::npos);
  EXPECT_EQ(fake::CountOf("Clipboard.SetText"), 0u);
  EXPECT_EQ(Foreground().text, u"a big dog");
}

TEST_F(PopupMenuTest, ExitFromTheMenuEndsTheProgram) {
  PopUp(MenuItemId{"mnuLarkExit"});
  EXPECT_FALSE(Toolkit().loaded);
  EXPECT_EQ(fake::CountOf("Word.Quit(i32:0,Missing,Missing)"), 1u);
}

}  // namespace
}  // namespace wl::test
