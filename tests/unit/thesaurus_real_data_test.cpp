// The thesaurus against Debian's English data, where it is installed (mythes-en-us, and
// hunspell-en-us for inflected forms): known words, and every entry of the index readable.
#include <cstdio>
#include <fstream>

#include "platform/text.h"
#include "thesaurus/application.h"
#include "thesaurus/english_forms.h"
#include "thesaurus/word_text.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

constexpr char kData[] = "/usr/share/mythes/th_en_US_v2.dat";
constexpr char kAffix[] = "/usr/share/hunspell/en_US.aff";
constexpr char kDictionary[] = "/usr/share/hunspell/en_US.dic";
constexpr char kExceptions[] = "/usr/share/wordnet";  // wordnet-base

using Texts = std::vector<std::u16string>;

class RealDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kData)) GTEST_SKIP() << "mythes-en-us is not installed";
    hasDictionary_ = std::filesystem::exists(kAffix) && std::filesystem::exists(kDictionary);
    hasExceptions_ = std::filesystem::exists(std::string(kExceptions) + "/verb.exc");
    thesaurus_ = thesaurus::OpenThesaurus({kData, hasDictionary_ ? kAffix : "",
                                           hasDictionary_ ? kDictionary : "",
                                           hasExceptions_ ? kExceptions : ""});
  }

  bool hasDictionary_ = false;
  bool hasExceptions_ = false;
  std::shared_ptr<const thesaurus::Thesaurus> thesaurus_;
};

TEST_F(RealDataTest, AnEnglishLocaleFindsTheSystemsThesaurus) {
  auto places = thesaurus::SystemPlaces();
  places.environment = [](const char* name) {
    return std::string(name == std::string("LANG") ? "en_US.UTF-8" : "");
  };
  const auto files = thesaurus::FindDataFiles(places);
  EXPECT_EQ(files.thesaurus, kData);
  if (hasDictionary_) {
    EXPECT_EQ(files.affix, kAffix);
  }
}

TEST_F(RealDataTest, KnownWordsGiveTheirMeanings) {
  const Texts happy = {u"blessed",    u"blissful", u"bright", u"golden",   u"halcyon",
                       u"prosperous", u"laughing", u"riant",  u"cheerful", u"contented",
                       u"content",    u"glad",     u"elated", u"euphoric", u"felicitous",
                       u"joyful",     u"joyous"};
  const Texts happier = {u"more blessed",  u"more blissful",   u"brighter",        u"more golden",
                         u"more halcyon",  u"more prosperous", u"more laughing",   u"more riant",
                         u"more cheerful", u"more contented",  u"more content",    u"gladder",
                         u"more elated",   u"more euphoric",   u"more felicitous", u"more joyful",
                         u"more joyous"};
  auto happyCapitalized = happy;
  for (auto& word : happyCapitalized) word[0] = static_cast<char16_t>(word[0] - 32);

  const struct {
    std::u16string word;
    int32_t meanings;
    Texts first;
    bool needsDictionary;
  } cases[] = {
      {u"happy", 4, happy, false},
      {u" Happy ", 4, happyCapitalized, false},
      // Its own meanings, then with the dictionary "run" as a verb.
      {u"running", hasDictionary_ ? 52 : 12, {u"moving"}, false},
      {u"The Hague",
       1,
       {u"'s Gravenhage", u"Den Haag", u"City", u"Metropolis", u"Urban center"},
       false},
      {u"xyzzyq", 0, {}, false},
      {u"happier", 4, happier, true},
      // "run" has more verbs than nouns: the third person's verbs first.
      {u"runs",
       55,
       {u"travels rapidly", u"speeds", u"hurries", u"zips", u"runs around", u"runs away"},
       true},
  };
  for (const auto& c : cases) {
    if (c.needsDictionary && !hasDictionary_) continue;
    SCOPED_TRACE(Utf8(c.word));
    const auto lookup = thesaurus_->LookUp(c.word);
    EXPECT_EQ(lookup.MeaningCount(), c.meanings);
    if (c.meanings > 0) {
      EXPECT_EQ(lookup.Synonyms(0), c.first);
    }
  }
}

// Inflected English words: what the synonym menu offers for each (its first meaning), and how
// many of the single-word synonyms in the meanings that take the form come in the selection's
// form, printed as a table. The synonyms kept as they are are named: irregular forms ("go"
// for "walked"), words the dictionary lacks ("locomote"), British spellings ("verbalise").
struct FormGroup {
  const char* name;
  thesaurus::FormKind kind;
  std::vector<std::u16string> words;
};

struct FormCount {
  size_t single = 0;     // single-word synonyms in the meanings that take the form
  size_t inForm = 0;     // of them offered in the selection's form
  size_t bySuffix = 0;   // of those by a suffix, not with "more" or "most"
  size_t generated = 0;  // forms hunspell's own generation gives

  void Add(const FormCount& other) {
    single += other.single;
    inForm += other.inForm;
    bySuffix += other.bySuffix;
    generated += other.generated;
  }
  double Share() const {
    return single ? static_cast<double>(inForm) / static_cast<double>(single) : 0;
  }
};

std::string Joined(const Texts& texts, size_t most) {
  std::string joined;
  for (size_t i = 0; i < std::min(texts.size(), most); ++i) {
    joined += (i == 0 ? "" : ", ") + Utf8(texts[i]);
  }
  if (texts.size() > most) joined += " (" + std::to_string(texts.size()) + " in all)";
  return joined;
}

TEST_F(RealDataTest, InflectedWordsGetTheirSynonymsInTheirOwnForm) {
  if (!hasDictionary_) {
    GTEST_SKIP() << "hunspell-en-us is not installed (" << kAffix << "): scripts/install-deps.sh";
  }
  using thesaurus::FormKind;
  const FormGroup groups[] = {
      {"past tense",
       FormKind::PastTense,
       {u"walked", u"talked", u"jumped", u"moved", u"cried", u"carried", u"looked", u"started",
        u"helped", u"decided", u"played", u"stopped"}},
      {"-ing",
       FormKind::Progressive,
       {u"walking", u"running", u"thinking", u"making", u"speaking", u"jumping", u"crying"}},
      {"plural",
       FormKind::PluralOrThirdPerson,
       {u"houses", u"ideas", u"cars", u"cities", u"problems", u"boxes", u"stories"}},
      {"comparative",
       FormKind::Comparative,
       {u"happier", u"bigger", u"faster", u"smaller", u"stronger", u"easier", u"larger"}},
      {"superlative",
       FormKind::Superlative,
       {u"happiest", u"biggest", u"fastest", u"strongest", u"largest"}},
      {"third person",
       FormKind::PluralOrThirdPerson,
       {u"walks", u"says", u"makes", u"tries", u"thinks", u"helps"}},
  };

  auto dictionary = std::make_shared<thesaurus::Dictionary>(kAffix, kDictionary);
  const auto file = thesaurus::ThesaurusFile::Open(kData);
  FormCount total;
  std::string summary;
  size_t words = 0;
  std::printf("%-10s %-6s %s\n", "selection", "first", "what the menu offers");
  for (const FormGroup& group : groups) {
    FormCount count;
    for (const std::u16string& word : group.words) {
      SCOPED_TRACE(Utf8(word));
      ++words;
      const thesaurus::Lookup lookup = thesaurus_->LookUp(word);
      ASSERT_GT(lookup.MeaningCount(), 0);
      std::printf("%-10s %-6s %s\n", Utf8(word).c_str(), Utf8(lookup.PartOfSpeech(0)).c_str(),
                  Joined(lookup.Synonyms(0), 8).c_str());

      // The base form the thesaurus has, and its synonyms as the lookup puts them.
      std::optional<thesaurus::RawEntry> entry;
      std::optional<thesaurus::SuffixForm> form;
      for (auto& candidate : dictionary->SuffixForms(word)) {
        if ((entry = file->Find(candidate.base))) {
          form = candidate;
          break;
        }
      }
      ASSERT_TRUE(form.has_value()) << "no base form";
      const thesaurus::Inflection inflection(dictionary, word, *form);
      EXPECT_EQ(inflection.Kind(), group.kind);
      Texts kept;
      for (int32_t i = 0; i < entry->meaningCount; ++i) {
        const thesaurus::Meaning meaning = file->ReadMeaning(*entry, i);
        const thesaurus::WordClass wordClass = thesaurus::ClassOf(meaning.partOfSpeech);
        if (!thesaurus::TakesForm(inflection.Kind(), wordClass)) continue;
        for (const std::u16string& term : meaning.terms) {
          if (term.find(u' ') != std::u16string::npos || term == form->base) continue;
          const std::u16string result = inflection.Apply(term, wordClass);
          ++count.single;
          count.generated += !dictionary->Generate(term, word).empty();
          if (result == term) {
            kept.push_back(term);
            continue;
          }
          EXPECT_TRUE(dictionary->Accepts(result)) << Utf8(result);
          ++count.inForm;
          count.bySuffix += !result.starts_with(u"more ") && !result.starts_with(u"most ");
        }
      }
      if (!kept.empty()) std::printf("%-17s kept: %s\n", "", Joined(kept, 12).c_str());
    }
    char line[160];
    std::snprintf(line, sizeof line, "  %-12s %4zu synonyms, %5.1f%% in the form (%zu by suffix)\n",
                  group.name, count.single, 100.0 * count.Share(), count.bySuffix);
    summary += line;
    total.Add(count);
  }
  std::printf(
      "\n%zu inflected words; %zu single-word synonyms in the meanings that take the form:\n%s"
      "  in all: %zu in the selection's form (%.1f%%): by suffix %zu, with more/most %zu\n"
      "  hunspell's generate gave a form for %zu of them (the dictionary has no morphology)\n",
      words, total.single, summary.c_str(), total.inForm, 100.0 * total.Share(), total.bySuffix,
      total.inForm - total.bySuffix, total.generated);
  EXPECT_GE(total.Share(), 0.8);
  EXPECT_EQ(thesaurus_->LookUp(u"walked").Synonyms(0).front(), u"traveled");
}

// What a user sees in the menu for inflected words of every kind, regular and irregular: the
// share of its single-word synonyms that are in the selection's form, judged by what the
// speller and the irregular tables read in each synonym, not by how the lookup made it.
// Printed as a table per kind, with the words that got nothing.
struct MenuGroup {
  const char* name;
  thesaurus::FormKind kind;
  bool irregular;
  std::vector<std::u16string> words;
};

TEST_F(RealDataTest, TheMenuOffersInflectedWordsSynonymsInTheirForm) {
  if (!hasDictionary_ || !hasExceptions_) {
    GTEST_SKIP() << "hunspell-en-us or wordnet-base is not installed: scripts/install-deps.sh";
  }
  using thesaurus::FormKind;
  const MenuGroup groups[] = {
      {"past", FormKind::PastTense, false,
       {u"jumped", u"worked", u"hoped", u"smiled", u"opened", u"asked", u"carried", u"hurried",
        u"planned", u"wanted", u"needed", u"answered"}},
      {"past, irregular", FormKind::PastTense, true,
       {u"went", u"ran", u"thought", u"spoke", u"saw", u"took", u"gave", u"began", u"wrote",
        u"brought", u"bought", u"left", u"found", u"kept", u"drove", u"chose"}},
      {"participle, irr.", FormKind::PastParticiple, true,
       {u"gone", u"spoken", u"written", u"taken", u"given", u"chosen", u"broken", u"driven"}},
      {"-ing", FormKind::Progressive, false,
       {u"hoping", u"sitting", u"writing", u"eating", u"giving", u"dying", u"telling"}},
      {"plural", FormKind::PluralOrThirdPerson, false,
       {u"rivers", u"dogs", u"wishes", u"parties", u"hills", u"doors", u"questions"}},
      {"plural, irregular", FormKind::PluralOrThirdPerson, true,
       {u"children", u"men", u"women", u"feet", u"mice", u"teeth", u"geese"}},
      {"third person", FormKind::PluralOrThirdPerson, false,
       {u"goes", u"writes", u"wants", u"asks", u"has", u"does"}},
      {"grades", FormKind::Comparative, false,
       {u"quicker", u"quickest", u"older", u"wider", u"darkest", u"brighter"}},
      {"grades, irregular", FormKind::Comparative, true,
       {u"better", u"best", u"worse", u"worst"}},
  };
  const auto english = std::make_shared<thesaurus::EnglishForms>(kExceptions);
  auto dictionary = std::make_shared<thesaurus::Dictionary>(kAffix, kDictionary);
  const auto isForm = [&](const std::u16string& synonym, FormKind kind, bool graded) {
    if (graded) {
      if (synonym.starts_with(u"more ") || synonym.starts_with(u"most ")) return true;
    }
    for (const auto& reading : english->Readings(synonym)) {
      if (reading.kind == kind ||
          (graded && (reading.kind == FormKind::Comparative ||
                      reading.kind == FormKind::Superlative))) {
        return true;
      }
    }
    for (const auto& form : dictionary->SuffixForms(synonym)) {
      const FormKind found = thesaurus::KindOf(synonym, thesaurus::LowerCase(form.base));
      const bool past = [](FormKind k) {
        return k == FormKind::PastTense || k == FormKind::PastParticiple;
      }(kind);
      if (found == kind || (past && found == FormKind::PastTense) ||
          (graded && (found == FormKind::Comparative || found == FormKind::Superlative))) {
        return true;
      }
    }
    // Forms the speller lists as words of their own ("stopped", "running"), or accepts
    // without an affix flag ("elevations"): English spelling makes them of a word it knows.
    for (const auto& regular : thesaurus::RegularBases(synonym)) {
      const bool fits = regular.kind == kind ||
                        (graded && (regular.kind == FormKind::Comparative ||
                                    regular.kind == FormKind::Superlative)) ||
                        (kind == FormKind::PastParticiple && regular.kind == FormKind::PastTense);
      if (fits && dictionary->Accepts(synonym) && dictionary->Accepts(regular.base)) return true;
    }
    return false;
  };

  // Counted over the first meaning whose synonyms take the selection's form (the base form's
  // reading), and over the menu's own meaning, which may be the entry's own sense instead
  // ("opened": "agape"): marked "*".
  FormCount total;
  FormCount irregular;
  FormCount menus;
  std::string summary;
  size_t words = 0;
  const auto count = [&](const Texts& synonyms, FormKind kind, bool graded, Texts* kept) {
    FormCount result;
    for (const std::u16string& synonym : synonyms) {
      if (synonym.find(u' ') != std::u16string::npos && !graded) continue;
      ++result.single;
      if (isForm(synonym, kind, graded)) {
        ++result.inForm;
        EXPECT_TRUE(dictionary->Accepts(synonym)) << Utf8(synonym);
      } else if (kept) {
        kept->push_back(synonym);
      }
    }
    return result;
  };
  std::printf("%-10s %s\n", "selection", "the menu (its first meaning; * its own sense)");
  for (const MenuGroup& group : groups) {
    const bool graded = group.kind == FormKind::Comparative;
    FormCount groupCount;
    FormCount groupMenus;
    Texts nothing;
    for (const std::u16string& word : group.words) {
      SCOPED_TRACE(Utf8(word));
      ++words;
      const thesaurus::Lookup lookup = thesaurus_->LookUp(word);
      const Texts menu = lookup.MeaningCount() > 0 ? lookup.Synonyms(0) : Texts{};
      const bool ownSense = lookup.MeaningCount() > 0 && !lookup.InSelectionsForm(0);
      std::printf("%-10s %s%s\n", Utf8(word).c_str(), ownSense ? "* " : "",
                  Joined(menu, 8).c_str());
      if (menu.empty()) nothing.push_back(word);
      groupMenus.Add(count(menu, group.kind, graded, nullptr));
      for (int32_t i = 0; i < lookup.MeaningCount(); ++i) {
        if (!lookup.InSelectionsForm(i)) continue;
        Texts kept;
        const FormCount inflected = count(lookup.Synonyms(i), group.kind, graded, &kept);
        if (!kept.empty()) std::printf("%-10s not in the form: %s\n", "", Joined(kept, 12).c_str());
        groupCount.Add(inflected);
        if (group.irregular) irregular.Add(inflected);
        break;
      }
    }
    EXPECT_TRUE(nothing.empty()) << group.name;
    char line[240];
    std::snprintf(line, sizeof line,
                  "  %-18s %4zu synonyms, %5.1f%% in the form (the menus: %5.1f%%); nothing: %s\n",
                  group.name, groupCount.single, 100.0 * groupCount.Share(),
                  100.0 * groupMenus.Share(), nothing.empty() ? "-" : Joined(nothing, 10).c_str());
    summary += line;
    total.Add(groupCount);
    menus.Add(groupMenus);
  }
  std::printf("\n%zu inflected words, single-word synonyms of the base form's first meaning in "
              "the selection's form:\n%s  irregular: %zu of %zu (%.1f%%)\n"
              "  in all: %zu of %zu (%.1f%%); of the menus as shown: %zu of %zu (%.1f%%)\n",
              words, summary.c_str(), irregular.inForm, irregular.single,
              100.0 * irregular.Share(), total.inForm, total.single, 100.0 * total.Share(),
              menus.inForm, menus.single, 100.0 * menus.Share());
  EXPECT_GE(irregular.Share(), 0.7);
  EXPECT_GE(total.Share(), 0.9);

  // The same menus without the irregular forms and English rules, as the lookup was before
  // them, for comparison.
  const thesaurus::Thesaurus plain(thesaurus::ThesaurusFile::Open(kData), dictionary);
  FormCount plainMenus;
  Texts plainNothing;
  for (const MenuGroup& group : groups) {
    for (const std::u16string& word : group.words) {
      const thesaurus::Lookup lookup = plain.LookUp(word);
      const Texts menu = lookup.MeaningCount() > 0 ? lookup.Synonyms(0) : Texts{};
      if (menu.empty()) plainNothing.push_back(word);
      plainMenus.Add(count(menu, group.kind, group.kind == FormKind::Comparative, nullptr));
    }
  }
  std::printf("  without irregular forms and English rules, the menus: %zu of %zu (%.1f%%); "
              "nothing for %zu words: %s\n",
              plainMenus.inForm, plainMenus.single, 100.0 * plainMenus.Share(),
              plainNothing.size(), Joined(plainNothing, 40).c_str());
}

// Every entry the index names is where it says, and every meaning line decodes.
TEST_F(RealDataTest, EveryIndexedEntryIsFoundAndReadable) {
  const auto file = thesaurus::ThesaurusFile::Open(kData);
  std::ifstream index(thesaurus::ThesaurusFile::IndexPathFor(kData));
  std::string line;
  std::getline(index, line);  // encoding
  std::getline(index, line);  // count
  size_t entries = 0;
  while (std::getline(index, line)) {
    const std::u16string word = Utf16(line.substr(0, line.rfind('|')));
    const auto entry = file->Find(word);
    ASSERT_TRUE(entry.has_value()) << line;
    for (int32_t i = 0; i < entry->meaningCount; ++i) file->ReadMeaning(*entry, i);
    ++entries;
  }
  EXPECT_GT(entries, 100000u);
}

TEST_F(RealDataTest, TheApplicationOpensOnTheSystemsData) {
  auto app = thesaurus::CreateApplication(thesaurus_, nullptr);
  auto info = app->SynonymInfo(u"HAPPY", word::kMissing);
  EXPECT_EQ(info->MeaningCount(), 4);
  EXPECT_EQ(info->SynonymList(int16_t{1}).At(1), u"BLESSED");
}

}  // namespace
}  // namespace wl::test
