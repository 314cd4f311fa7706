// Irregular forms and the choice of the base form in an English thesaurus, over a small
// thesaurus, a dictionary shaped like Debian's English one and exception lists shaped like
// WordNet's: irregular forms found and made, both readings of a word that is also a form, the
// base that English spelling and the entry's classes allow, and no empty first meaning.
#include "platform/text.h"
#include "thesaurus/english_forms.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

using thesaurus::FormKind;
using Texts = std::vector<std::u16string>;

const std::vector<FixtureEntry>& EnglishEntries() {
  static const std::vector<FixtureEntry> entries = {
      {"go", {"(verb)|travel|proceed|move|run|leave"}},
      {"child", {"(noun)|kid|youngster|tyke"}},
      {"good", {"(adj)|fine|nice"}},
      {"better", {"(adj)|amended|improved"}},
      {"think", {"(verb)|believe|consider"}},
      {"thought", {"(noun)|idea|content"}},
      {"have", {"(verb)|own|possess"}},
      {"ha", {"(noun)|hectare"}},
      {"hop", {"(verb)|jump|skip"}},
      {"hope", {"(verb)|wish|trust"}},
      {"work", {"(verb)|idle (antonym)", "(verb)|labor|toil", "(noun)|labor|employment"}},
      {"house", {"(noun)|dwelling|home"}},
      {"bad", {"(noun)|badness|evil"}},
      {"badly", {"(adv)|poorly|severely"}},
      {"datum", {"(noun)|information|fact"}},
      {"data", {"(noun)|information|records"}},
  };
  return entries;
}

constexpr char kEnglishDictionary[] =
    "51\ngo/G\ngoes\nwent\ngone\ntravel/DGS\nproceed/DGS\nmove/DGS\nrun/S\nran\nleave/S\nleft\n"
    "child\nchildren\nkid/S\nyoungster/S\ntyke/S\ngood\nbetter\nfine/RT\nnice/RT\namended\n"
    "improved\nthink/GS\nthought/S\nbelieve/DGS\nconsider/DGS\nidea/S\ncontent/S\nhave/G\nhas\n"
    "own/DGS\npossess/DGS\nha/S\nhectare/S\nfact/S\nhop/DGS\nhope/DGS\njump/DGS\nskip/"
    "DGS\nskipped\nwish/DGS\n"
    "trust/DGS\nwork/DGS\nlabor/DGS\ntoil/DGS\nhouse/DGS\ndwelling\ndwellings\nhome/S\npoorly\n"
    "severely\n";

// In WordNet's format; "better" is of two words, "worse" of two classes.
constexpr struct {
  const char* name;
  const char* lines;
} kExceptionLists[] = {
    {"verb.exc", "gone go\nhas have\nthought think\nwent go\n"},
    {"noun.exc", "children child\ndata datum\n"},
    {"adj.exc", "better good well\nworse bad\n"},
    {"adv.exc", "better well\nworse badly\n"},
};

class IrregularTest : public ::testing::Test {
 protected:
  std::shared_ptr<const thesaurus::Thesaurus> Open(bool withLists = true) {
    std::string lists;
    if (withLists) {
      lists = folder_.Path() + "/wordnet";
      for (const auto& list : kExceptionLists)
        folder_.Write("wordnet/" + std::string(list.name), list.lines);
    }
    const std::string data =
        folder_.WriteThesaurus("en_US", BuildThesaurus("UTF-8", EnglishEntries()));
    return std::make_shared<const thesaurus::Thesaurus>(
        thesaurus::ThesaurusFile::Open(data),
        std::make_shared<thesaurus::Dictionary>(folder_.Write("en_US.aff", kFixtureAffix),
                                                folder_.Write("en_US.dic", kEnglishDictionary)),
        std::make_shared<const thesaurus::EnglishForms>(lists));
  }

  ScratchFolder folder_;
};

struct MeaningsCase {
  std::u16string selection;
  std::vector<Texts> meanings;  // each meaning's synonyms, in the order offered
};

void ExpectMeanings(const thesaurus::Thesaurus& thesaurus, const std::vector<MeaningsCase>& cases) {
  for (const MeaningsCase& c : cases) {
    SCOPED_TRACE(Utf8(c.selection));
    const auto lookup = thesaurus.LookUp(c.selection);
    std::vector<Texts> meanings;
    for (int32_t i = 0; i < lookup.MeaningCount(); ++i) meanings.push_back(lookup.Synonyms(i));
    EXPECT_EQ(meanings, c.meanings);
  }
}

TEST_F(IrregularTest, IrregularFormsFindTheirBaseAndTheSynonymsTakeTheForm) {
  ExpectMeanings(*Open(),
                 {
                     // A past and a participle of an irregular verb; its irregular synonyms too.
                     {u"went", {{u"traveled", u"proceeded", u"moved", u"ran", u"left"}}},
                     {u"Gone", {{u"Traveled", u"Proceeded", u"Moved", u"Run", u"Left"}}},
                     {u"children", {{u"kids", u"youngsters", u"tykes"}}},
                     // "has" is a form of "have" before it is the plural of "ha".
                     {u"has", {{u"owns", u"possesses"}}},
                     // Both readings: the verb's first, then the entry's own.
                     {u"thought", {{u"believed", u"considered"}, {u"idea", u"content"}}},
                     {u"better", {{u"finer", u"nicer"}, {u"amended", u"improved"}}},
                     // A plural that is an entry of its own keeps its own sense first.
                     {u"data", {{u"information", u"records"}, {u"information", u"facts"}}},
                     // "bad" has no adjective or adverb here; "badly" has.
                     {u"worse", {{u"more poorly", u"more severely"}}},
                 });
}

TEST_F(IrregularTest, WithoutTheExceptionListsTheBuiltInVerbsStillServe) {
  ExpectMeanings(*Open(false),
                 {
                     {u"went", {{u"traveled", u"proceeded", u"moved", u"ran", u"left"}}},
                     {u"children", {}},
                 });
}

TEST_F(IrregularTest, TheBaseIsOneThatEnglishSpellingMakesTheWordFrom) {
  ExpectMeanings(*Open(), {
                              // The dictionary also reads "hop" + "ed"; English writes "hopped".
                              {u"hoped", {{u"wished", u"trusted"}}},
                              {u"hopped", {{u"jumped", u"skipped"}}},
                              // "dwelling" has no plural flag; the speller accepts the rule's form.
                              {u"houses", {{u"dwellings", u"homes"}}},
                          });
}

// The first meaning of "work" as a verb holds only an antonym: the menu's meaning is the next.
TEST_F(IrregularTest, AMeaningWithoutSynonymsIsNotTheFirst) {
  ExpectMeanings(*Open(), {
                              {u"worked", {{u"labored", u"toiled"}, {u"labor", u"employment"}, {}}},
                              {u"work", {{u"labor", u"toil"}, {u"labor", u"employment"}, {}}},
                          });
}

TEST(EnglishSpelling, RegularFormsFollowTheRules) {
  const struct {
    std::u16string base;
    FormKind kind;
    Texts forms;
  } cases[] = {
      {u"hope", FormKind::PastTense, {u"hoped"}},
      {u"hop", FormKind::PastTense, {u"hopped"}},
      {u"cry", FormKind::PastTense, {u"cried"}},
      {u"play", FormKind::PastTense, {u"played"}},
      {u"fix", FormKind::PastTense, {u"fixed"}},
      {u"visit", FormKind::PastTense, {u"visited", u"visitted"}},
      {u"quit", FormKind::Progressive, {u"quitting"}},
      {u"die", FormKind::Progressive, {u"dying"}},
      {u"see", FormKind::Progressive, {u"seeing"}},
      {u"make", FormKind::Progressive, {u"making"}},
      {u"box", FormKind::PluralOrThirdPerson, {u"boxes"}},
      {u"city", FormKind::PluralOrThirdPerson, {u"cities"}},
      {u"day", FormKind::PluralOrThirdPerson, {u"days"}},
      {u"potato", FormKind::PluralOrThirdPerson, {u"potatos", u"potatoes"}},
      {u"big", FormKind::Comparative, {u"bigger"}},
      {u"happy", FormKind::Superlative, {u"happiest"}},
      {u"late", FormKind::Superlative, {u"latest"}},
      {u"Haus", FormKind::PluralOrThirdPerson, {}},
      {u"café", FormKind::PluralOrThirdPerson, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.base));
    EXPECT_EQ(thesaurus::RegularForms(c.base, c.kind), c.forms);
  }
}

TEST(EnglishSpelling, TheBuiltInVerbsTellThePastFromTheParticiple) {
  const thesaurus::EnglishForms forms;
  using thesaurus::WordClass;
  EXPECT_EQ(forms.Form(u"go", FormKind::PastTense, WordClass::Verb), u"went");
  EXPECT_EQ(forms.Form(u"go", FormKind::PastParticiple, WordClass::Verb), u"gone");
  EXPECT_EQ(forms.Form(u"have", FormKind::PluralOrThirdPerson, WordClass::Verb), u"has");
  EXPECT_EQ(forms.Form(u"walk", FormKind::PastTense, WordClass::Verb), std::nullopt);
  EXPECT_EQ(
      forms.Readings(u"thought"),
      (std::vector<thesaurus::IrregularReading>{{u"think", FormKind::PastTense, WordClass::Verb}}));
  EXPECT_TRUE(forms.Readings(u"cut").empty()) << "a form that is its base is no other word";
  EXPECT_FALSE(forms.HasExceptionLists());
}

}  // namespace
}  // namespace wl::test
