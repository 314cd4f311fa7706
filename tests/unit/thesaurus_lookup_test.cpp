// Looking words up as a user selects them: the table of the fixture's words with their
// meaning count and first meaning, letter case, white space and inflected forms.
#include "platform/text.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

using thesaurus::Thesaurus;
using Synonyms = std::vector<std::u16string>;

struct LookupCase {
  std::u16string selection;
  int32_t meaningCount;
  Synonyms firstMeaning;
};

void ExpectLookups(const Thesaurus& thesaurus, const std::vector<LookupCase>& cases) {
  for (const LookupCase& c : cases) {
    SCOPED_TRACE("selection \"" + Utf8(c.selection) + "\"");
    const thesaurus::Lookup lookup = thesaurus.LookUp(c.selection);
    EXPECT_EQ(lookup.MeaningCount(), c.meaningCount);
    if (lookup.MeaningCount() > 0) {
      EXPECT_EQ(lookup.Synonyms(0), c.firstMeaning);
    }
  }
}

TEST(ThesaurusLookup, WordsGiveTheirMeaningCountAndTheCleanedFirstMeaning) {
  ScratchFolder folder;
  ExpectLookups(
      *OpenFixture(folder),
      {
          // Notes stripped, the antonym, the duplicate "glad" and "happy" itself left out.
          {u"happy", 4, {u"blessed", u"glad", u"cheerful", u"felicitous"}},
          {u"run", 3, {u"tally", u"score"}},
          {u"the hague", 1, {u"'s Gravenhage", u"Den Haag", u"city"}},
          {u"ice cream", 1, {u"frozen dessert"}},
          // Spaces around terms, a bare note, an empty term, two notes on one term.
          {u"abandon", 1, {u"desert", u"forsake"}},
          // The word itself in another case is still the word itself.
          {u"café", 1, {u"coffee shop", u"bistro", u"coffeehouse", u"cafe"}},
          {u"contrary", 1, {}},  // nothing but an antonym
          {u"zero", 0, {}},      // an entry without meanings
          {u"xyzzy", 0, {}},
          {u"", 0, {}},
          {u" \t\r\n", 0, {}},
          {u"happ", 0, {}},  // a prefix of an entry is not the entry
          {u"happyy", 0, {}},
          {u"zzzz", 0, {}},  // after the last entry
          {u"!", 0, {}},     // before the first
      });
}

TEST(ThesaurusLookup, CaseAndWhiteSpaceOfTheSelectionDoNotMatterAndTheCaseCarriesOver) {
  ScratchFolder folder;
  ExpectLookups(*OpenFixture(folder),
                {
                    {u"  happy\r\n", 4, {u"blessed", u"glad", u"cheerful", u"felicitous"}},
                    {u"Happy", 4, {u"Blessed", u"Glad", u"Cheerful", u"Felicitous"}},
                    {u"HAPPY", 4, {u"BLESSED", u"GLAD", u"CHEERFUL", u"FELICITOUS"}},
                    {u"hApPy", 4, {u"blessed", u"glad", u"cheerful", u"felicitous"}},
                    {u"The\u00A0 Hague", 1, {u"'s Gravenhage", u"Den Haag", u"City"}},
                    {u"ice\n\tcream", 1, {u"frozen dessert"}},
                    {u"Monday", 1, {u"Mon", u"Weekday"}},
                    {u"CAFÉ", 1, {u"COFFEE SHOP", u"BISTRO", u"COFFEEHOUSE", u"CAFE"}},
                    // An entry the index spells capitalized, found from any case.
                    {u"Haus", 1, {u"Gebäude", u"Heim"}},
                    {u"haus", 1, {u"Gebäude", u"Heim"}},
                    {u"HAUS", 1, {u"GEBÄUDE", u"HEIM"}},
                });
}

TEST(ThesaurusLookup, InflectedFormsFindTheirBaseFormThroughTheDictionary) {
  ScratchFolder folder;
  const auto withDictionary = OpenFixture(folder);
  ExpectLookups(
      *withDictionary,
      {
          // "run" has more verbs than nouns: a third person, not a plural.
          {u"runs", 3, {u"goes", u"moves"}},
          {u"Runs", 3, {u"Goes", u"Moves"}},
          {u"RUNS", 3, {u"GOES", u"MOVES"}},
          {u" happier ", 4, {u"more blessed", u"gladder", u"more cheerful", u"more felicitous"}},
          {u"Happier", 4, {u"More blessed", u"Gladder", u"More cheerful", u"More felicitous"}},
          // With a prefix too: the base form is found, its synonyms stay as they are.
          {u"unhappier", 4, {u"blessed", u"glad", u"cheerful", u"felicitous"}},
          {u"runninger", 0, {}},
      });

  ScratchFolder bare;
  ExpectLookups(*OpenFixture(bare, false), {{u"runs", 0, {}}, {u"happier", 0, {}}});
}

TEST(ThesaurusLookup, AMissingOrUnreadableDictionaryOnlyTurnsStemmingOff) {
  ScratchFolder folder;
  const std::string data =
      folder.WriteThesaurus("xx_XX", BuildThesaurus("UTF-8", FixtureEntries()));
  for (const auto& [affix, dictionary] : std::vector<std::pair<std::string, std::string>>{
           {folder.Path() + "/none.aff", folder.Path() + "/none.dic"},
           {folder.Write("odd.aff", "SET EBCDIC-37\n"), folder.Write("odd.dic", "1\nrun\n")}}) {
    Thesaurus thesaurus(thesaurus::ThesaurusFile::Open(data),
                        std::make_shared<thesaurus::Dictionary>(affix, dictionary));
    ExpectLookups(thesaurus, {{u"runs", 0, {}}, {u"run", 3, {u"tally", u"score"}}});
  }
}

}  // namespace
}  // namespace wl::test

namespace wl::test {
namespace {

TEST(ThesaurusLookup, AntonymsAreLeftOutAsThesauriOfOtherLanguagesMarkThem) {
  ScratchFolder folder;
  const std::vector<FixtureEntry> entries = {
      {"небо",
       {"(синоним)|небеса|высь", "(антоним)|земля|твердь", "(сходный термин)|рай (Антоним)|эдем"}},
      {"heureux", {"(Adjectif)|content|malheureux (antonyme)|ravi"}},
      {"froh", {"-|glücklich|traurig (Antonym)|heiter (ugs.)"}},
      {"alegre", {"(adj)|contento|triste (antónimo)|feliz (antonimo)"}},
  };
  const Thesaurus thesaurus(
      thesaurus::ThesaurusFile::Open(folder.WriteThesaurus("xx", BuildThesaurus("UTF-8", entries))),
      nullptr);
  const auto sky = thesaurus.LookUp(u"Небо");
  ASSERT_EQ(sky.MeaningCount(), 3);
  EXPECT_EQ(sky.Synonyms(0), (Synonyms{u"Небеса", u"Высь"}));
  EXPECT_EQ(sky.Synonyms(1), Synonyms{}) << "a line of antonyms";
  EXPECT_EQ(sky.Synonyms(2), Synonyms{u"Эдем"});
  EXPECT_EQ(thesaurus.LookUp(u"heureux").Synonyms(0), (Synonyms{u"content", u"ravi"}));
  EXPECT_EQ(thesaurus.LookUp(u"froh").Synonyms(0), (Synonyms{u"glücklich", u"heiter"}));
  EXPECT_EQ(thesaurus.LookUp(u"alegre").Synonyms(0), Synonyms{u"contento"});
}

// Some indexes list a word once for each of its entries in the data file, even at the very
// start and end of the index.
TEST(ThesaurusLookup, AWordListedMoreThanOnceHasTheMeaningsOfAllItsEntries) {
  ScratchFolder folder;
  const std::vector<FixtureEntry> entries = {
      {"aa", {"(noun)|one"}},    {"haus", {"-|Gebäude"}},
      {"mid", {"(adj)|middle"}}, {"aa", {"(verb)|two", "(verb)|three"}},
      {"zz", {"(noun)|last"}},   {"haus", {"-|Heim|Wohnung"}},
      {"zz", {"(noun)|final"}},
  };
  const Thesaurus thesaurus(
      thesaurus::ThesaurusFile::Open(folder.WriteThesaurus("xx", BuildThesaurus("UTF-8", entries))),
      nullptr);
  const struct {
    std::u16string word;
    std::vector<Synonyms> meanings;
  } cases[] = {
      {u"aa", {{u"one"}, {u"two"}, {u"three"}}},
      {u"Haus", {{u"Gebäude"}, {u"Heim", u"Wohnung"}}},
      {u"mid", {{u"middle"}}},
      {u"zz", {{u"last"}, {u"final"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.word));
    const auto lookup = thesaurus.LookUp(c.word);
    ASSERT_EQ(lookup.MeaningCount(), static_cast<int32_t>(c.meanings.size()));
    for (int32_t i = 0; i < lookup.MeaningCount(); ++i)
      EXPECT_EQ(lookup.Synonyms(i), c.meanings[i]);
  }
}

}  // namespace
}  // namespace wl::test
