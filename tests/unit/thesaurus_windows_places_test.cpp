// Where the Windows program finds its thesaurus: WORDLARK_THESAURUS, the folder "thesaurus"
// beside the program, an installed office suite's dictionary extensions, or nothing; and the
// language that the user's Windows locale names. Over real folders in a scratch folder, laid
// out as on Windows.
#include <map>
#include <optional>

#include "case_name.h"
#include "platform/failure.h"
#include "thesaurus/data_files.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

struct PlacesCase {
  std::string name;
  std::vector<std::string> files;  // thesauri (th_*.dat) and dictionaries (*.aff), by path
  std::string variable;            // WORDLARK_THESAURUS, under the scratch folder
  std::string language;
  bool officeInstalled;
  std::optional<std::string> thesaurus;  // what is chosen; nullopt: nothing is found
  std::string affix = {};
};

constexpr char kBeside[] = "Wordlark/thesaurus/";
constexpr char kOfficeEnglish[] = "Office/share/extensions/dict-en/";
constexpr char kOfficeGerman[] = "Office/share/extensions/dict-de/";

class WindowsPlacesTest : public ::testing::TestWithParam<PlacesCase> {
 protected:
  // Each thesaurus with its index, each affix file with its word list.
  void Lay(const std::string& path) {
    if (path.ends_with(".dat")) {
      const ThesaurusBytes bytes = BuildThesaurus("UTF-8", FixtureEntries());
      folder_.Write(path, bytes.data);
      folder_.Write(path.substr(0, path.size() - 4) + ".idx", bytes.index);
    } else {
      folder_.Write(path, kFixtureAffix);
      folder_.Write(path.substr(0, path.size() - 4) + ".dic", kFixtureDictionary);
    }
  }

  thesaurus::SearchPlaces Places(const PlacesCase& c, const std::string& officeProgram) {
    std::map<std::string, std::string> environment;
    if (!c.variable.empty()) environment["WORDLARK_THESAURUS"] = folder_.Path() + "/" + c.variable;
    environment["LANG"] = "pt_BR.UTF-8";  // Windows' programs are told the language otherwise
    return thesaurus::WindowsPlaces(
        [environment](const char* name) {
          auto it = environment.find(name);
          return it == environment.end() ? std::string() : it->second;
        },
        c.language, folder_.Path() + "/Wordlark", c.officeInstalled ? officeProgram : "");
  }

  ScratchFolder folder_;
};

TEST_P(WindowsPlacesTest, ChoosesInOrder) {
  const PlacesCase& c = GetParam();
  for (const std::string& path : c.files) Lay(path);
  folder_.Write("Office/program/soffice.exe", "");
  // The registry may give the program folder with a final separator or without.
  for (const std::string& officeProgram :
       {folder_.Path() + "/Office/program", folder_.Path() + "/Office/program/"}) {
    const thesaurus::SearchPlaces places = Places(c, officeProgram);
    if (!c.thesaurus) {
      std::optional<FailureKind> kind;
      try {
        thesaurus::FindDataFiles(places);
      } catch (const Failure& failure) {
        kind = failure.Kind();
      }
      EXPECT_EQ(kind, FailureKind::ThesaurusDataMissing) << officeProgram;
      continue;
    }
    const thesaurus::DataFiles files = thesaurus::FindDataFiles(places);
    EXPECT_EQ(files.thesaurus, folder_.Path() + "/" + *c.thesaurus) << officeProgram;
    EXPECT_EQ(files.affix, c.affix.empty() ? "" : folder_.Path() + "/" + c.affix) << officeProgram;
  }
}

const std::string kBesideEnglish = std::string(kBeside) + "th_en_US_v2.dat";
const std::string kBesideEnglishAffix = std::string(kBeside) + "en_US.aff";
const std::string kOfficeEnglishThesaurus = std::string(kOfficeEnglish) + "th_en_US_v2.dat";
const std::string kOfficeEnglishAffix = std::string(kOfficeEnglish) + "en_US.aff";
const std::string kOfficeGermanThesaurus = std::string(kOfficeGerman) + "th_de_DE_v2.dat";
const std::string kOfficeGermanAffix = std::string(kOfficeGerman) + "de_DE_frami.aff";

INSTANTIATE_TEST_SUITE_P(
    SearchOrder, WindowsPlacesTest,
    ::testing::Values(
        PlacesCase{"the variable before everything",
                   {kBesideEnglish, kOfficeEnglishThesaurus, "own/mine.dat"},
                   "own/mine.dat", "en_US", true, "own/mine.dat"},
        PlacesCase{"beside the program before the office suite",
                   {kBesideEnglish, kBesideEnglishAffix, kOfficeEnglishThesaurus,
                    kOfficeEnglishAffix},
                   "", "en_US", true, kBesideEnglish, kBesideEnglishAffix},
        PlacesCase{"the office suite when nothing is beside the program",
                   {kOfficeGermanThesaurus, kOfficeEnglishThesaurus, kOfficeEnglishAffix},
                   "", "en_US", true, kOfficeEnglishThesaurus, kOfficeEnglishAffix},
        PlacesCase{"the user's language in the office suite before English beside the program",
                   {kBesideEnglish, kOfficeGermanThesaurus, kOfficeGermanAffix},
                   "", "de_DE", true, kOfficeGermanThesaurus, kOfficeGermanAffix},
        PlacesCase{"English beside the program for a language that nothing has",
                   {kBesideEnglish, kOfficeGermanThesaurus},
                   "", "fr_FR", true, kBesideEnglish},
        PlacesCase{"the suite's thesauri unused when it is not installed",
                   {kOfficeEnglishThesaurus}, "", "en_US", false, std::nullopt},
        PlacesCase{"nothing anywhere", {}, "", "en_US", true, std::nullopt}),
    kByName);

TEST(WindowsLocaleNameTest, NamesTheLanguageAsThesaurusFilesDo) {
  const struct {
    const char* localeName;
    const char* language;
  } cases[] = {
      {"en-US", "en_US"}, {"de-DE", "de_DE"}, {"pt-BR", "pt_BR"},   {"sr-Latn-RS", "sr_RS"},
      {"es-419", "es_419"}, {"de", "de"},     {"zh-Hans", "zh"},    {"haw-US", "haw_US"},
      {"", ""},           {"x-IV", ""},       {"-US", ""},          {"en-US-u-ca-x", "en_US"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(thesaurus::LanguageOfLocaleName(c.localeName), c.language) << c.localeName;
  }
}

}  // namespace
}  // namespace wl::test
