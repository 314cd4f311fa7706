// The embedded thesaurus in the word processor's place: the automation members the program
// calls, the thesaurus dialog's model driven as a user would, and finding the data files.
#include "platform/failure.h"
#include "platform/text.h"
#include "thesaurus/application.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

using thesaurus::DialogModel;
using word::kMissing;
using Texts = std::vector<std::u16string>;

// A dialog view that runs a script in place of a user, counting how often it was shown.
class ScriptedView : public thesaurus::DialogView {
 public:
  explicit ScriptedView(std::function<void(DialogModel&)> script) : script_(std::move(script)) {}
  void Run(DialogModel& model) override { script_(model); }

 private:
  std::function<void(DialogModel&)> script_;
};

thesaurus::DialogFactory Scripted(std::function<void(DialogModel&)> script, int* shown = nullptr) {
  return [script, shown] {
    if (shown) ++*shown;
    return std::make_unique<ScriptedView>(script);
  };
}

std::u16string DescriptionOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Failure& failure) {
    return failure.Description();
  }
  return u"(no failure)";
}

std::optional<FailureKind> KindOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const Failure& failure) {
    return failure.Kind();
  }
  return std::nullopt;
}

class ThesaurusApplicationTest : public ::testing::Test {
 protected:
  // The calls of the program's startup: a hidden document, "FileNew", Visible False.
  std::shared_ptr<word::Document> Start(thesaurus::DialogFactory dialogs = nullptr) {
    app_ = thesaurus::CreateApplication(OpenFixture(folder_), std::move(dialogs));
    auto document = app_->Documents()->Add(kMissing, kMissing, kMissing, false);
    app_->WordBasic()->Invoke(u"FileNew");
    app_->SetVisible(false);
    return document;
  }

  ScratchFolder folder_;
  std::shared_ptr<word::Application> app_;
};

TEST_F(ThesaurusApplicationTest, SynonymInfoAnswersTheMenusLookup) {
  Start();
  auto info = app_->SynonymInfo(u"Happy", kMissing);
  ASSERT_EQ(info->MeaningCount(), 4);
  const word::TextArray list = info->SynonymList(int16_t{1});
  EXPECT_EQ(list.lowerBound, 1);
  EXPECT_EQ(list.UpperBound(), 4);
  EXPECT_EQ(list.elements, (Texts{u"Blessed", u"Glad", u"Cheerful", u"Felicitous"}));
  EXPECT_EQ(info->SynonymList(int32_t{3}).elements, (Texts{u"Glad", u"Willing"}));

  for (const word::Variant& meaning :
       {word::Variant(int16_t{0}), word::Variant(int16_t{5}), word::Variant(int32_t{-1})}) {
    EXPECT_EQ(DescriptionOf([&] { info->SynonymList(meaning); }),
              u"The requested member of the collection does not exist.");
  }
  EXPECT_NE(DescriptionOf([&] { info->SynonymList(kMissing); }), u"(no failure)");
  EXPECT_NE(DescriptionOf([&] { info->SynonymList(std::u16string(u"1")); }), u"(no failure)");

  for (const char16_t* unknown : {u"", u"xyzzy", u"  "}) {
    EXPECT_EQ(app_->SynonymInfo(unknown, kMissing)->MeaningCount(), 0);
  }
  EXPECT_EQ(app_->SynonymInfo(u"contrary", kMissing)->SynonymList(int16_t{1}).UpperBound(), 0)
      << "a meaning of nothing but antonyms lists nothing";
}

// A word the user's thesaurus has no entry for is looked up in the other languages' in turn;
// the first that has it answers and is named. The user's own language comes first.
TEST_F(ThesaurusApplicationTest, AWordOfAnotherLanguageIsFoundInItsThesaurus) {
  const auto open = [&](const std::string& tag, const std::vector<FixtureEntry>& entries) {
    return std::make_shared<const thesaurus::Thesaurus>(
        thesaurus::ThesaurusFile::Open(folder_.WriteThesaurus(tag, BuildThesaurus("UTF-8", entries))),
        nullptr);
  };
  const auto app = thesaurus::CreateApplication(
      open("en_US", {{"house", {"(noun)|home"}}, {"gift", {"(noun)|present"}}}),
      {{u"Deutsch", open("de_DE", {{"Haus", {"-|Gebäude|Heim"}}, {"Gift", {"-|Toxin"}}})},
       {u"Français", open("fr_FR", {{"maison", {"-|demeure"}}, {"Haus", {"-|autre"}}})}},
      nullptr);
  const struct {
    std::u16string word;
    Texts synonyms;
    std::u16string language;
  } cases[] = {
      {u"house", {u"home"}, u""},
      {u"Haus", {u"Gebäude", u"Heim"}, u"Deutsch"},
      {u"maison", {u"demeure"}, u"Français"},
      {u"Gift", {u"Present"}, u""},
      {u"xyzzy", {}, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.word));
    auto info = app->SynonymInfo(c.word, kMissing);
    EXPECT_EQ(info->LanguageName(), c.language);
    EXPECT_EQ(info->MeaningCount() > 0 ? info->SynonymList(int16_t{1}).elements : Texts{},
              c.synonyms);
  }
}

TEST_F(ThesaurusApplicationTest, TheHiddenDocumentKeepsWhatIsWrittenUntilItCloses) {
  auto document = Start();
  EXPECT_EQ(document->Range(kMissing, kMissing)->Text(), u"");
  document->Range(kMissing, kMissing)->SetText(u" happy\r\n");
  EXPECT_EQ(document->Range(kMissing, kMissing)->Text(), u" happy\r\n") << "nothing added";
  document->Range(kMissing, kMissing)->SetText(u"");
  EXPECT_EQ(document->Range(kMissing, kMissing)->Text(), u"");

  auto other = app_->Documents()->Add(kMissing, kMissing, kMissing, false);
  other->Range(kMissing, kMissing)->SetText(u"other");
  EXPECT_EQ(document->Range(kMissing, kMissing)->Text(), u"") << "documents are separate";

  EXPECT_NE(DescriptionOf([&] { document->Range(int32_t{0}, int32_t{2}); }), u"(no failure)");
  EXPECT_NE(DescriptionOf([&] { app_->WordBasic()->Invoke(u"FileOpen"); }), u"(no failure)");
  EXPECT_EQ(DescriptionOf([&] { app_->WordBasic()->Invoke(u"filenew"); }), u"(no failure)");

  auto range = document->Range(kMissing, kMissing);
  document->Close(word::wdDoNotSaveChanges, kMissing, kMissing);
  EXPECT_EQ(DescriptionOf([&] { range->Text(); }), u"The document has been closed.");
  EXPECT_EQ(DescriptionOf([&] { document->Range(kMissing, kMissing); }),
            u"The document has been closed.");
  EXPECT_EQ(other->Range(kMissing, kMissing)->Text(), u"other");
}

TEST_F(ThesaurusApplicationTest, AfterQuitEveryMemberFailsAndNothingCrashes) {
  auto document = Start();
  auto info = app_->SynonymInfo(u"happy", kMissing);
  app_->Quit(word::wdDoNotSaveChanges, kMissing, kMissing);
  const std::vector<std::function<void()>> calls = {
      [&] { app_->Documents(); },       [&] { app_->WordBasic(); },
      [&] { app_->SetVisible(false); }, [&] { app_->SynonymInfo(u"happy", kMissing); },
      [&] { info->MeaningCount(); },    [&] { document->Range(kMissing, kMissing); },
  };
  for (const auto& call : calls) EXPECT_EQ(DescriptionOf(call), u"The thesaurus has been closed.");
  EXPECT_EQ(DescriptionOf([&] {
              document->Close(word::wdDoNotSaveChanges, kMissing, kMissing);
              app_->Quit(word::wdDoNotSaveChanges, kMissing, kMissing);
            }),
            u"(no failure)")
      << "closing what is closed is harmless";
}

TEST_F(ThesaurusApplicationTest, CheckSynonymsWritesTheReplacementOnlyWhenChosen) {
  const struct {
    const char* what;
    std::u16string text;
    std::function<void(DialogModel&)> user;
    std::u16string after;
  } cases[] = {
      {"Replace at once takes the first synonym", u"happy", [](DialogModel& m) { m.Replace(); },
       u"blessed"},
      {"white space around the selection stays", u" Happy\r\n", [](DialogModel& m) { m.Replace(); },
       u" Blessed\r\n"},
      {"a chosen meaning and synonym", u"happy",
       [](DialogModel& m) {
         m.SelectMeaning(2);
         m.SelectSynonym(1);
         m.Replace();
       },
       u"willing"},
      {"a typed replacement", u"happy",
       [](DialogModel& m) {
         m.EditReplaceWith(u"content");
         m.Replace();
       },
       u"content"},
      {"Cancel keeps the text", u"happy", [](DialogModel& m) { m.Cancel(); }, u"happy"},
      {"closing the window keeps the text", u"happy", [](DialogModel&) {}, u"happy"},
      {"Cancel after Replace changes nothing", u"happy",
       [](DialogModel& m) {
         m.Replace();
         m.Cancel();
       },
       u"blessed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int shown = 0;
    auto document = Start(Scripted(c.user, &shown));
    document->Range(kMissing, kMissing)->SetText(c.text);
    document->Range(kMissing, kMissing)->CheckSynonyms();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(document->Range(kMissing, kMissing)->Text(), c.after);
  }
}

TEST_F(ThesaurusApplicationTest, CheckSynonymsWithoutAViewFailsWithADescription) {
  auto document = Start();
  EXPECT_EQ(DescriptionOf([&] { document->Range(kMissing, kMissing)->CheckSynonyms(); }),
            u"The thesaurus dialog cannot be shown here.");
}

class ThesaurusDialogTest : public ::testing::Test {
 protected:
  ScratchFolder folder_;
  std::shared_ptr<const thesaurus::Thesaurus> thesaurus_ = OpenFixture(folder_);
};

TEST_F(ThesaurusDialogTest, OpensOnTheWordWithItsMeaningsAndTheFirstSynonymChosen) {
  DialogModel model(thesaurus_, u" happier ");
  EXPECT_TRUE(model.IsOpen());
  EXPECT_TRUE(model.Found());
  EXPECT_EQ(model.LookedUp(), u"happier");
  // The meanings and synonyms in the word's own form, as the synonym menu offers them.
  EXPECT_EQ(model.Meanings(), (Texts{u"more blessed (adj)", u"more felicitous (adj)",
                                     u"gladder (adj)", u"well-chosen (adj)"}));
  EXPECT_EQ(model.SelectedMeaning(), 0);
  EXPECT_EQ(model.Synonyms(),
            (Texts{u"more blessed", u"gladder", u"more cheerful", u"more felicitous"}));
  EXPECT_EQ(model.SelectedSynonym(), 0);
  EXPECT_EQ(model.ReplaceWith(), u"more blessed");
  EXPECT_EQ(model.Problem(), u"");
}

TEST_F(ThesaurusDialogTest, NavigatesMeaningsSynonymsAndLooksUpAgain) {
  DialogModel model(thesaurus_, u"Happy");
  model.SelectMeaning(3);
  EXPECT_EQ(model.Synonyms(), (Texts{u"Well-chosen", u"Felicitous"}));
  EXPECT_EQ(model.ReplaceWith(), u"Well-chosen");
  model.SelectSynonym(1);
  EXPECT_EQ(model.ReplaceWith(), u"Felicitous");

  // Out of range: nothing changes.
  model.SelectMeaning(4);
  model.SelectMeaning(-1);
  model.SelectSynonym(2);
  EXPECT_EQ(model.SelectedMeaning(), 3);
  EXPECT_EQ(model.SelectedSynonym(), 1);

  model.EditReplaceWith(u"Well-chosen");
  EXPECT_EQ(model.SelectedSynonym(), 0) << "typing a listed synonym selects it";
  model.EditReplaceWith(u"running");
  EXPECT_EQ(model.SelectedSynonym(), -1);
  model.LookUp();
  EXPECT_EQ(model.LookedUp(), u"running");
  EXPECT_EQ(model.Meanings(),
            (Texts{u"moving (adj)", u"running play (noun)", u"going (verb)", u"operating (verb)"}));
  EXPECT_EQ(model.Synonyms(), (Texts{u"moving", u"working"}));
  EXPECT_EQ(model.ReplaceWith(), u"moving");

  model.EditReplaceWith(u"xyzzy");
  model.LookUp();
  EXPECT_FALSE(model.Found());
  EXPECT_EQ(model.LookedUp(), u"xyzzy");
  EXPECT_TRUE(model.Meanings().empty());
  EXPECT_TRUE(model.Synonyms().empty());
  EXPECT_EQ(model.SelectedMeaning(), -1);
  EXPECT_EQ(model.ReplaceWith(), u"xyzzy");
  EXPECT_TRUE(model.IsOpen());
}

TEST_F(ThesaurusDialogTest, AnEmptyTextOpensAnEmptyDialogToTypeInto) {
  DialogModel model(thesaurus_, u"");
  EXPECT_FALSE(model.Found());
  EXPECT_EQ(model.LookedUp(), u"");
  EXPECT_EQ(model.ReplaceWith(), u"");
  model.EditReplaceWith(u"ice cream");
  model.LookUp();
  EXPECT_EQ(model.Meanings(), (Texts{u"frozen dessert (noun)"}));
  model.Replace();
  EXPECT_EQ(model.Replacement(), u"frozen dessert");
}

TEST_F(ThesaurusDialogTest, AMeaningOfOnlyAntonymsIsListedByItsPartOfSpeech) {
  DialogModel model(thesaurus_, u"contrary");
  EXPECT_EQ(model.Meanings(), (Texts{u"(adj)"}));
  EXPECT_TRUE(model.Synonyms().empty());
  EXPECT_EQ(model.ReplaceWith(), u"contrary");
}

TEST_F(ThesaurusDialogTest, ADamagedEntryMetWhileLookingUpIsShownNotThrown) {
  const std::string data = folder_.WriteThesaurus(
      "yy", {"UTF-8\n2\nhappy|6\nrun|42\n",
             "UTF-8\nhappy|2\n(adj)|glad\n(adj)|felicitous\nrun|3\n(verb)|go\n"});
  auto damaged =
      std::make_shared<const thesaurus::Thesaurus>(thesaurus::ThesaurusFile::Open(data), nullptr);
  DialogModel model(damaged, u"happy");
  model.EditReplaceWith(u"run");
  model.LookUp();
  EXPECT_NE(model.Problem().find(u"is damaged at line 5"), std::u16string::npos);
  EXPECT_EQ(model.LookedUp(), u"happy") << "the dialog stays on the last good word";
  model.EditReplaceWith(u"happy");
  model.LookUp();
  EXPECT_EQ(model.Problem(), u"");

  EXPECT_NE(DescriptionOf([&] { DialogModel opening(damaged, u"run"); }).find(u"line 5"),
            std::u16string::npos)
      << "opening on a damaged entry fails, and the program reports it";
}

// Finding the data files from the user's locale and the environment.
class ThesaurusDataFilesTest : public ::testing::Test {
 protected:
  thesaurus::SearchPlaces Places() {
    return {[this](const char* name) {
              auto it = environment_.find(name);
              return it == environment_.end() ? std::string() : it->second;
            },
            {folder_.Path() + "/mythes"},
            {folder_.Path() + "/hunspell"},
            {folder_.Path() + "/none", folder_.Path() + "/wordnet"}};
  }
  void AddThesaurus(const std::string& tag) {
    const ThesaurusBytes files = BuildThesaurus("UTF-8", FixtureEntries());
    folder_.Write("mythes/th_" + tag + "_v2.idx", files.index);
    folder_.Write("mythes/th_" + tag + "_v2.dat", files.data);
  }
  std::string Chosen() {
    const std::string path = thesaurus::FindDataFiles(Places()).thesaurus;
    return path.substr(path.rfind('/') + 1);
  }

  ScratchFolder folder_;
  std::map<std::string, std::string> environment_;
};

TEST_F(ThesaurusDataFilesTest, TheLocalesLanguagePicksTheThesaurusFallingBackToEnglish) {
  for (const char* tag : {"en_US", "de_DE", "fr_FR", "pt_BR", "pt_PT"}) AddThesaurus(tag);
  const struct {
    std::map<std::string, std::string> environment;
    const char* chosen;
  } cases[] = {
      {{}, "th_en_US_v2.dat"},
      {{{"LANG", "de_DE.UTF-8"}}, "th_de_DE_v2.dat"},
      {{{"LANG", "de_AT.UTF-8@euro"}}, "th_de_DE_v2.dat"},
      {{{"LANG", "pt_BR.UTF-8"}}, "th_pt_BR_v2.dat"},
      {{{"LANG", "pt_PT"}}, "th_pt_PT_v2.dat"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "th_fr_FR_v2.dat"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "pt_BR"}}, "th_pt_BR_v2.dat"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "C"}}, "th_en_US_v2.dat"},
      {{{"LANG", "C.UTF-8"}}, "th_en_US_v2.dat"},
      {{{"LANG", "it_IT.UTF-8"}}, "th_en_US_v2.dat"},
      {{{"LANG", ""}, {"LC_MESSAGES", "de_DE"}}, "th_de_DE_v2.dat"},
  };
  for (const auto& c : cases) {
    environment_ = c.environment;
    EXPECT_EQ(Chosen(), c.chosen) << "LANG=" << environment_["LANG"];
  }
}

TEST_F(ThesaurusDataFilesTest, TheDictionaryOfTheSameLanguageComesAlongWhenThereIsOne) {
  AddThesaurus("en_US");
  AddThesaurus("de_DE");
  folder_.Write("hunspell/de_DE.aff", kFixtureAffix);
  folder_.Write("hunspell/de_DE.dic", kFixtureDictionary);
  folder_.Write("hunspell/en_GB.aff", kFixtureAffix);
  folder_.Write("hunspell/en_GB.dic", kFixtureDictionary);

  environment_ = {{"LANG", "de_DE.UTF-8"}};
  auto files = thesaurus::FindDataFiles(Places());
  EXPECT_EQ(files.affix, folder_.Path() + "/hunspell/de_DE.aff");
  EXPECT_EQ(files.dictionary, folder_.Path() + "/hunspell/de_DE.dic");

  environment_ = {};
  files = thesaurus::FindDataFiles(Places());
  EXPECT_EQ(files.affix, folder_.Path() + "/hunspell/en_GB.aff") << "same language, other land";

  folder_.Write("hunspell/en_US.aff", kFixtureAffix);
  EXPECT_EQ(thesaurus::FindDataFiles(Places()).affix, folder_.Path() + "/hunspell/en_GB.aff")
      << "an affix file without its word list is passed over";
}

// The thesauri of the other languages beside the user's, each with its own dictionary, one a
// language, and none when the user named a thesaurus.
TEST_F(ThesaurusDataFilesTest, TheOtherLanguagesInstalledComeAlong) {
  for (const char* tag : {"en_US", "en_GB", "de_DE", "fr_FR", "de_CH"}) AddThesaurus(tag);
  folder_.Write("hunspell/de_DE.aff", kFixtureAffix);
  folder_.Write("hunspell/de_DE.dic", kFixtureDictionary);
  const auto chosen = thesaurus::FindDataFiles(Places());
  std::vector<std::string> others;
  for (const auto& files : thesaurus::OtherLanguages(Places(), chosen)) {
    others.push_back(files.thesaurus.substr(files.thesaurus.rfind('/') + 1) + " " +
                     (files.affix.empty() ? "-" : files.affix.substr(files.affix.rfind('/') + 1)));
  }
  EXPECT_EQ(others, (std::vector<std::string>{"th_de_CH_v2.dat de_DE.aff", "th_fr_FR_v2.dat -"}));
  EXPECT_EQ(thesaurus::LanguageName("de_CH"), u"Deutsch");
  EXPECT_EQ(thesaurus::LanguageName("xx_YY"), u"xx_YY");

  environment_ = {{"WORDLARK_THESAURUS", chosen.thesaurus}};
  EXPECT_TRUE(thesaurus::OtherLanguages(Places(), chosen).empty());
}

// WordNet's lists of irregular forms serve an English thesaurus only.
TEST_F(ThesaurusDataFilesTest, TheListsOfIrregularFormsComeAlongForEnglish) {
  AddThesaurus("en_US");
  AddThesaurus("de_DE");
  EXPECT_EQ(thesaurus::FindDataFiles(Places()).exceptions, "") << "no lists installed";
  folder_.Write("wordnet/verb.exc", "went go\n");
  EXPECT_EQ(thesaurus::FindDataFiles(Places()).exceptions, folder_.Path() + "/wordnet");
  environment_ = {{"LANG", "de_DE.UTF-8"}};
  EXPECT_EQ(thesaurus::FindDataFiles(Places()).exceptions, "");
}

TEST_F(ThesaurusDataFilesTest, TheEnvironmentVariableNamesAThesaurusOfOnesOwn) {
  AddThesaurus("en_US");
  folder_.Write("own/mine.idx", "UTF-8\n0\n");
  const std::string own = folder_.Write("own/mine.dat", "UTF-8\n");
  for (const std::string& named : {own, own.substr(0, own.size() - 4) + ".idx"}) {
    environment_ = {{"WORDLARK_THESAURUS", named}};
    EXPECT_EQ(thesaurus::FindDataFiles(Places()).thesaurus, own);
  }

  environment_ = {{"WORDLARK_THESAURUS", folder_.Path() + "/none.dat"}};
  EXPECT_EQ(DescriptionOf([&] { thesaurus::FindDataFiles(Places()); }),
            Utf16("WORDLARK_THESAURUS names the thesaurus " + folder_.Path() + "/none.dat, but " +
                  folder_.Path() + "/none.dat is not there."));
  EXPECT_EQ(KindOf([&] { thesaurus::FindDataFiles(Places()); }), FailureKind::ThesaurusDataMissing);
}

TEST_F(ThesaurusDataFilesTest, WithoutAnyThesaurusTheFailureSaysWhichPackageToInstall) {
  const struct {
    const char* lang;
    const char16_t* advice;
  } cases[] = {
      {"",
       u"No thesaurus was found for the language en_US. Install the Debian package "
       u"mythes-en-us, or set WORDLARK_THESAURUS"},
      {"de_DE.UTF-8",
       u"No thesaurus was found for the language de_DE. Install the Debian "
       u"package mythes-de (or mythes-en-us for English), or set"},
      {"pt_BR.UTF-8", u"Install the Debian package mythes-pt-br (or mythes-en-us"},
      {"en_GB.UTF-8", u"Install the Debian package mythes-en-us, or"},
  };
  for (const auto& c : cases) {
    environment_ = {{"LANG", c.lang}};
    const std::u16string description = DescriptionOf([&] { thesaurus::FindDataFiles(Places()); });
    EXPECT_NE(description.find(c.advice), std::u16string::npos) << Utf8(description);
    EXPECT_EQ(KindOf([&] { thesaurus::FindDataFiles(Places()); }),
              FailureKind::ThesaurusDataMissing)
        << "a plain box, not the word processor's";
  }
}

}  // namespace
}  // namespace wl::test
