// Base forms of inflected words ("running" -> "run", "happier" -> "happy") from a hunspell
// dictionary of the thesaurus's language. The dictionary takes tens of milliseconds and
// several megabytes to load, so it is loaded at the first word the thesaurus lacks, not when
// the thesaurus opens. Not thread-safe: the program asks from its one thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thesaurus/encoding.h"

struct Hunhandle;

namespace wl::thesaurus {

class Stemmer {
 public:
  Stemmer(std::string affixPath, std::string dictionaryPath);
  ~Stemmer();
  Stemmer(const Stemmer&) = delete;
  Stemmer& operator=(const Stemmer&) = delete;

  // The word's base forms as the dictionary spells them; none when the dictionary does not
  // know the word or cannot be loaded (stemming is an aid: the lookup goes on without it).
  std::vector<std::u16string> Stems(std::u16string_view word);
  bool Loaded() const { return handle_ != nullptr; }

 private:
  void Load();

  std::string affixPath_;
  std::string dictionaryPath_;
  bool tried_ = false;
  Hunhandle* handle_ = nullptr;
  std::optional<Encoding> encoding_;
};

}  // namespace wl::thesaurus
