// The dictionary file's words and flags in each notation an affix file may declare: which
// flags a word has decides which suffix rules apply to it.
#include <sstream>

#include "thesaurus/word_flags.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

using thesaurus::FlagNotation;
using thesaurus::WordFlags;

struct NotationCase {
  std::string name;
  std::string affix;       // the lines that set the notation
  std::string dictionary;  // "walk" with the flags "D" and "G" in that notation
  std::string flagD;
  std::string flagG;
  std::string other;  // a flag "walk" does not have
};

class WordFlagsTest : public ::testing::TestWithParam<NotationCase> {};

TEST_P(WordFlagsTest, TellsAWordsFlagsAndWhetherTheFileListsIt) {
  const NotationCase& c = GetParam();
  FlagNotation notation;
  std::istringstream lines(c.affix);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream words(line);
    std::vector<std::string> owned{std::istream_iterator<std::string>(words), {}};
    ASSERT_TRUE(notation.Read({owned.begin(), owned.end()})) << line;
  }
  ScratchFolder folder;
  const auto flags = WordFlags::Load(folder.Write("xx.dic", c.dictionary), notation);
  ASSERT_TRUE(flags.has_value());
  EXPECT_EQ(flags->Has("walk", c.flagD), true);
  EXPECT_EQ(flags->Has("walk", c.flagG), true);
  EXPECT_EQ(flags->Has("walk", c.other), false);
  EXPECT_EQ(flags->Has("walked", c.flagD), std::nullopt) << "not listed";
  EXPECT_TRUE(flags->Lists("stop")) << "a word without flags";
  EXPECT_TRUE(flags->Lists("go")) << "a word with a morphological field";
  EXPECT_EQ(flags->Has("go", c.flagG), true) << "the second line of a word listed twice";
}

INSTANTIATE_TEST_SUITE_P(
    Notations, WordFlagsTest,
    ::testing::Values(
        NotationCase{"Character", "", "4\nwalk/DG\nstop\ngo/S po:verb\ngo/G\n", "D", "G", "S"},
        NotationCase{"Long", "FLAG long", "4\nwalk/DdGg\nstop\ngo/Ss po:verb\ngo/Gg\n", "Dd", "Gg",
                     "Dg"},
        NotationCase{"Number", "FLAG num", "4\nwalk/4,107\nstop\ngo/9\tpo:verb\ngo/107\n", "4",
                     "107", "10"},
        NotationCase{"Utf8", "SET UTF-8\nFLAG UTF-8", "4\nwalk/éĝ\nstop\ngo/ś po:verb\ngo/ĝ\n", "é",
                     "ĝ", "e"},
        NotationCase{"Aliases", "AF 3\nAF DG\nAF S\nAF G", "4\nwalk/1\nstop\ngo/2 po:verb\ngo/3\n",
                     "D", "G", "S"}),
    [](const auto& info) { return info.param.name; });

TEST(WordFlags, AnUnknownNotationIsRefusedAndAMissingFileGivesNone) {
  FlagNotation notation;
  EXPECT_FALSE(notation.Read({"FLAG", "octal"}));
  EXPECT_FALSE(WordFlags::Load("/nonexistent/xx.dic", FlagNotation{}).has_value());
}

}  // namespace
}  // namespace wl::test
