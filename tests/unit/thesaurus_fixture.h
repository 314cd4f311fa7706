// A small thesaurus that the tests write themselves: entries with notes, antonyms, several
// meanings, the looked-up word among its own synonyms, a capitalized entry and entries of
// more than one word; and a small hunspell dictionary shaped like Debian's English one.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "thesaurus/thesaurus.h"

namespace wl::test {

struct FixtureEntry {
  std::string word;
  std::vector<std::string> meanings;
};

struct ThesaurusBytes {
  std::string index;
  std::string data;
};

// The data file in the order given (it need not be sorted), its index sorted by bytes.
inline ThesaurusBytes BuildThesaurus(const std::string& encoding,
                                     const std::vector<FixtureEntry>& entries,
                                     const std::string& lineBreak = "\n") {
  ThesaurusBytes files;
  files.data = encoding + lineBreak;
  std::vector<std::pair<std::string, size_t>> index;
  for (const FixtureEntry& entry : entries) {
    index.emplace_back(entry.word, files.data.size());
    files.data += entry.word + "|" + std::to_string(entry.meanings.size()) + lineBreak;
    for (const std::string& meaning : entry.meanings) files.data += meaning + lineBreak;
  }
  std::sort(index.begin(), index.end());
  files.index = encoding + lineBreak + std::to_string(index.size()) + lineBreak;
  for (const auto& [word, offset] : index) {
    files.index += word + "|" + std::to_string(offset) + lineBreak;
  }
  return files;
}

inline const std::vector<FixtureEntry>& FixtureEntries() {
  static const std::vector<FixtureEntry> entries = {
      {"run",
       {"(noun)|tally|score (generic term)|run", "(verb)|go|move (generic term)",
        "(verb)|operate|function|stop (antonym)"}},
      {"happy",
       {"(adj)|blessed (similar term)|glad (related term)|happy|cheerful (related term)|glad|"
        "unhappy (antonym)|felicitous (generic term)",
        "(adj)|felicitous|fortunate (similar term)", "(adj)|glad|willing (similar term)",
        "(adj)|well-chosen|felicitous (similar term)"}},
      {"the hague", {"(noun)|'s Gravenhage|Den Haag|city (generic term)"}},
      {"monday", {"(noun)|Mon|weekday (generic term)"}},
      {"café", {"(noun)|coffee shop|bistro|coffeehouse|cafe|Café"}},
      {"ice cream", {"(noun)|frozen dessert (generic term)"}},
      {"contrary", {"(adj)|agreeable (antonym)"}},
      {"zero", {}},
      {"Haus", {"(noun)|Gebäude|Heim"}},
      {"abandon", {"(verb)|  desert  |(generic term)||forsake (related term) (obsolete)"}},
      {"walk",
       {"(noun)|walking|locomotion (generic term)",
        "(verb)|travel (generic term)|go|move|walk around (related term)|stop (antonym)"}},
      {"running", {"(noun)|running play", "(adj)|moving|working"}},
      {"sweet", {"(noun)|dessert|frozen dessert|afters", "(adj)|sugary"}},
  };
  return entries;
}

// A dictionary shaped like Debian's English one: suffix rules with affix flags and no
// morphological fields, forms with a doubled letter ("running", "gladder") and irregular
// forms ("went", "goes") as words of their own without a link to their base form.
inline constexpr char kFixtureAffix[] =
    "SET UTF-8\n\n"
    "PFX U Y 1\nPFX U 0 un .\n\n"
    "SFX D Y 4\nSFX D 0 d e\nSFX D y ied [^aeiou]y\nSFX D 0 ed [^ey]\nSFX D 0 ed [aeiou]y\n\n"
    "SFX G Y 2\nSFX G e ing e\nSFX G 0 ing [^e]\n\n"
    "SFX S Y 4\nSFX S y ies [^aeiou]y\nSFX S 0 s [aeiou]y\nSFX S 0 es [sxzh]\n"
    "SFX S 0 s [^sxzhy]\n\n"
    "SFX R Y 4\nSFX R 0 r e\nSFX R y ier [^aeiou]y\nSFX R 0 er [aeiou]y\nSFX R 0 er [^ey]\n\n"
    "SFX T Y 4\nSFX T 0 st e\nSFX T y iest [^aeiou]y\nSFX T 0 est [aeiou]y\n"
    "SFX T 0 est [^ey]\n\n"
    "SFX P Y 2\nSFX P y iness [^aeiou]y\nSFX P 0 ness [^y]\n";
inline constexpr char kFixtureDictionary[] =
    "29\nrun/S\nrunning\nran\ngo/G\ngoes\nwent\nmove/DGS\noperate/DGS\nfunction/DGS\ntally/DGS\n"
    "score/DGS\nwalk/DGS\ntravel/DGS\nstop/S\nstopped\nhappy/URTP\nglad/P\ngladder\ngladdest\n"
    "blessed\ncheerful/P\nfelicitous\nfortunate\nwilling\ndessert/S\nfrozen\ncity/S\nice\nsweet/"
    "S\n";

// A folder of its own for each test, removed with everything in it.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wordlark-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& Path() const { return path_; }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = path_ + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // th_<tag>_v2.dat and .idx; returns the .dat's path.
  std::string WriteThesaurus(const std::string& tag, const ThesaurusBytes& files) const {
    Write("th_" + tag + "_v2.idx", files.index);
    return Write("th_" + tag + "_v2.dat", files.data);
  }

 private:
  std::string path_;
};

inline std::shared_ptr<thesaurus::Dictionary> FixtureDictionary(const ScratchFolder& folder) {
  return std::make_shared<thesaurus::Dictionary>(folder.Write("xx_XX.aff", kFixtureAffix),
                                                 folder.Write("xx_XX.dic", kFixtureDictionary));
}

// The fixture thesaurus in UTF-8, with the fixture dictionary or without one.
inline std::shared_ptr<const thesaurus::Thesaurus> OpenFixture(const ScratchFolder& folder,
                                                               bool withDictionary = true) {
  const std::string data =
      folder.WriteThesaurus("xx_XX", BuildThesaurus("UTF-8", FixtureEntries()));
  return std::make_shared<const thesaurus::Thesaurus>(
      thesaurus::ThesaurusFile::Open(data), withDictionary ? FixtureDictionary(folder) : nullptr);
}

}  // namespace wl::test
