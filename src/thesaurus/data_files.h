// Where the thesaurus and its dictionary are: the user's language picks them from the
// system's folders, and WORDLARK_THESAURUS names a thesaurus file of the user's own choice.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wl::thesaurus {

inline constexpr char kThesaurusVariable[] = "WORDLARK_THESAURUS";
inline constexpr char kFallbackLanguage[] = "en_US";

struct DataFiles {
  std::string thesaurus;   // the data file; its index is beside it
  std::string affix;       // the hunspell dictionary of the same language;
  std::string dictionary;  // both empty when there is none
};

struct SearchPlaces {
  std::function<std::string(const char* name)> environment;  // "" when not set
  std::vector<std::string> thesaurusFolders;
  std::vector<std::string> dictionaryFolders;
};

// The process's environment and Debian's folders.
SearchPlaces SystemPlaces();

// The language of the user's locale, "de_DE" from "de_DE.UTF-8@euro"; the fallback when the
// locale names none (unset, "C", "POSIX").
std::string UserLanguage(const SearchPlaces& places);

// Throws wl::Failure when no thesaurus is there, saying which package to install, or when
// WORDLARK_THESAURUS names a file that is not there.
DataFiles FindDataFiles(const SearchPlaces& places);

}  // namespace wl::thesaurus
