// Synonyms in the selection's own form over the fixture: the meanings its form implies
// first, each synonym with the selection's suffix where the dictionary knows the result, and
// kept as it is where it does not.
#include "platform/text.h"
#include "thesaurus/application.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

using Texts = std::vector<std::u16string>;

struct FormCase {
  std::string name;
  std::u16string selection;
  Texts partsOfSpeech;  // of every meaning, in the order offered
  int32_t meaning;      // the meaning whose synonyms are checked
  Texts synonyms;
};

class InflectionTest : public ::testing::TestWithParam<FormCase> {
 protected:
  ScratchFolder folder_;
  std::shared_ptr<const thesaurus::Thesaurus> thesaurus_ = OpenFixture(folder_);
};

TEST_P(InflectionTest, OffersTheMeaningsAndSynonymsOfTheSelectionsForm) {
  const FormCase& c = GetParam();
  const thesaurus::Lookup lookup = thesaurus_->LookUp(c.selection);
  Texts partsOfSpeech;
  for (int32_t i = 0; i < lookup.MeaningCount(); ++i) {
    partsOfSpeech.push_back(lookup.PartOfSpeech(i));
  }
  EXPECT_EQ(partsOfSpeech, c.partsOfSpeech);
  if (c.meaning < lookup.MeaningCount()) {
    EXPECT_EQ(lookup.Synonyms(c.meaning), c.synonyms);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fixture, InflectionTest,
    ::testing::Values(
        // "go" stays: its past tense is a word of its own that the dictionary does not link.
        // A phrase changes its head word only.
        FormCase{"PastTenseOffersVerbsFirst",
                 u"walked",
                 {u"(verb)", u"(noun)"},
                 0,
                 {u"traveled", u"go", u"moved", u"walked around"}},
        FormCase{"PastTenseInTheSelectionsCase",
                 u"Walked",
                 {u"(verb)", u"(noun)"},
                 0,
                 {u"Traveled", u"Go", u"Moved", u"Walked around"}},
        // Nouns of a verb's form keep their own form.
        FormCase{"PastTenseLeavesOtherMeaningsAlone",
                 u"walked",
                 {u"(verb)", u"(noun)"},
                 1,
                 {u"walking", u"locomotion"}},
        FormCase{"Progressive",
                 u"walking",
                 {u"(verb)", u"(noun)"},
                 0,
                 {u"traveling", u"going", u"moving", u"walking around"}},
        // "glad" has no "-er" rule but "gladder" is a word; the others take "more".
        FormCase{"Comparative",
                 u"happier",
                 {u"(adj)", u"(adj)", u"(adj)", u"(adj)"},
                 0,
                 {u"more blessed", u"gladder", u"more cheerful", u"more felicitous"}},
        FormCase{"SuperlativeInUpperCase",
                 u"HAPPIEST",
                 {u"(adj)", u"(adj)", u"(adj)", u"(adj)"},
                 0,
                 {u"MOST BLESSED", u"GLADDEST", u"MOST CHEERFUL", u"MOST FELICITOUS"}},
        // A two-word noun takes the plural on its last word; a word the dictionary lacks
        // stays.
        FormCase{"PluralOffersNounsFirst",
                 u"sweets",
                 {u"(noun)", u"(adj)"},
                 0,
                 {u"desserts", u"frozen desserts", u"afters"}},
        // "-s" on an entry with more verbs than nouns reads as a third person; a verb in "o"
        // takes "-es".
        FormCase{"ThirdPersonOffersVerbsFirst",
                 u"runs",
                 {u"(verb)", u"(verb)", u"(noun)"},
                 0,
                 {u"goes", u"moves"}},
        // "running" is an entry itself; the verb sense of "run" follows its own meanings.
        FormCase{"InflectedEntryShowsItsOwnMeaningsFirst",
                 u"running",
                 {u"(adj)", u"(noun)", u"(verb)", u"(verb)"},
                 0,
                 {u"moving", u"working"}},
        FormCase{"InflectedEntryThenItsBaseFormsVerbs",
                 u"running",
                 {u"(adj)", u"(noun)", u"(verb)", u"(verb)"},
                 3,
                 {u"operating", u"functioning"}},
        // A suffix of no known sense: the file's order, and the suffix where it fits.
        FormCase{"DerivedForm",
                 u"happiness",
                 {u"(adj)", u"(adj)", u"(adj)", u"(adj)"},
                 0,
                 {u"blessed", u"gladness", u"cheerfulness", u"felicitous"}},
        FormCase{"BaseFormKeepsTheFilesOrder",
                 u"walk",
                 {u"(noun)", u"(verb)"},
                 1,
                 {u"travel", u"go", u"move", u"walk around"}},
        FormCase{"IrregularFormIsNotFound", u"went", {}, 0, {}}),
    [](const auto& info) { return info.param.name; });

// Dictionaries with morphological fields: hunspell's own generation, irregular forms too.
TEST(InflectionByGeneration, UsesTheDictionarysMorphology) {
  ScratchFolder folder;
  const std::string data = folder.WriteThesaurus(
      "xx", BuildThesaurus("UTF-8", {{"walk", {"(verb)|march|go|move|stroll (related term)"}}}));
  auto dictionary = std::make_shared<thesaurus::Dictionary>(
      folder.Write("xx.aff",
                   "SET UTF-8\n\nSFX D Y 2\nSFX D 0 ed [^e] is:past\n"
                   "SFX D 0 d e is:past\n"),
      folder.Write("xx.dic",
                   "5\nwalk/D po:verb\nmarch/D po:verb\nmove/D po:verb\n"
                   "go po:verb al:went\nwent po:verb st:go is:past\n"));
  const thesaurus::Thesaurus thesaurus(thesaurus::ThesaurusFile::Open(data), dictionary);
  EXPECT_EQ(thesaurus.LookUp(u"walked").Synonyms(0),
            (Texts{u"marched", u"went", u"moved", u"stroll"}));
  EXPECT_EQ(thesaurus.LookUp(u"went").MeaningCount(), 0) << "\"go\" is no entry";
}

// Forms are kept for later lookups by kind of form, suffix and class: one thesaurus that has
// looked up other words first offers what a fresh one offers.
TEST(InflectionByGeneration, KeptFormsAreOfferedOnlyWhereTheyFit) {
  const auto meanings = [](const thesaurus::Thesaurus& thesaurus, const std::u16string& word) {
    const auto lookup = thesaurus.LookUp(word);
    std::vector<Texts> synonyms;
    for (int32_t i = 0; i < lookup.MeaningCount(); ++i) synonyms.push_back(lookup.Synonyms(i));
    return synonyms;
  };
  ScratchFolder folder;
  const auto shared = OpenFixture(folder);
  for (int round = 0; round < 2; ++round) {
    for (const std::u16string word :
         {u"walked", u"walking", u"walks", u"runs", u"happier", u"HAPPIEST", u"sweets"}) {
      SCOPED_TRACE(Utf8(word));
      ScratchFolder fresh;
      EXPECT_EQ(meanings(*shared, word), meanings(*OpenFixture(fresh), word));
    }
  }
}

// The synonym menu's list and the dialog's come from the same lookup.
TEST(InflectionByGeneration, MenuAndDialogOfferTheSameForms) {
  ScratchFolder folder;
  const auto thesaurus = OpenFixture(folder);
  auto app = thesaurus::CreateApplication(thesaurus, nullptr);
  const word::TextArray menu = app->SynonymInfo(u"Walked", word::kMissing)->SynonymList(1);
  const thesaurus::DialogModel dialog(thesaurus, u"Walked");
  EXPECT_EQ(menu.elements, dialog.Synonyms());
  EXPECT_EQ(dialog.ReplaceWith(), u"Traveled");
}

}  // namespace
}  // namespace wl::test
