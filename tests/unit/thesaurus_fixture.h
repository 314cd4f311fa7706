// A small thesaurus that the tests write themselves: entries with notes, antonyms, several
// meanings, the looked-up word among its own synonyms, a capitalized entry and entries of
// more than one word; and a tiny hunspell dictionary that knows two inflections.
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
  };
  return entries;
}

// run/G gives "running", happy/R gives "happier".
inline constexpr char kFixtureAffix[] =
    "SET UTF-8\n\nSFX G Y 1\nSFX G 0 ning n\n\nSFX R Y 1\nSFX R y ier y\n";
inline constexpr char kFixtureDictionary[] = "2\nrun/G\nhappy/R\n";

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

// The fixture thesaurus in UTF-8, with the fixture dictionary or without a stemmer.
inline std::shared_ptr<const thesaurus::Thesaurus> OpenFixture(const ScratchFolder& folder,
                                                               bool withStemmer = true) {
  const std::string data =
      folder.WriteThesaurus("xx_XX", BuildThesaurus("UTF-8", FixtureEntries()));
  std::unique_ptr<thesaurus::Stemmer> stemmer;
  if (withStemmer) {
    stemmer = std::make_unique<thesaurus::Stemmer>(folder.Write("xx_XX.aff", kFixtureAffix),
                                                   folder.Write("xx_XX.dic", kFixtureDictionary));
  }
  return std::make_shared<const thesaurus::Thesaurus>(thesaurus::ThesaurusFile::Open(data),
                                                      std::move(stemmer));
}

}  // namespace wl::test
