// The thesaurus against Debian's English data, where it is installed (mythes-en-us, and
// hunspell-en-us for inflected forms): known words, and every entry of the index readable.
#include <fstream>

#include "platform/text.h"
#include "thesaurus/application.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

constexpr char kData[] = "/usr/share/mythes/th_en_US_v2.dat";
constexpr char kAffix[] = "/usr/share/hunspell/en_US.aff";
constexpr char kDictionary[] = "/usr/share/hunspell/en_US.dic";

using Texts = std::vector<std::u16string>;

class RealDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kData)) GTEST_SKIP() << "mythes-en-us is not installed";
    hasDictionary_ = std::filesystem::exists(kAffix) && std::filesystem::exists(kDictionary);
    thesaurus_ = thesaurus::OpenThesaurus(
        {kData, hasDictionary_ ? kAffix : "", hasDictionary_ ? kDictionary : ""});
  }

  bool hasDictionary_ = false;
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
      {u"running", 12, {u"moving"}, false},
      {u"The Hague",
       1,
       {u"'s Gravenhage", u"Den Haag", u"City", u"Metropolis", u"Urban center"},
       false},
      {u"xyzzyq", 0, {}, false},
      {u"happier", 4, happy, true},
      {u"runs", 55, {u"tally", u"score"}, true},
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
