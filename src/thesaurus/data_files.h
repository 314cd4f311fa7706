// Where the thesaurus and its dictionary are: the user's language picks them from the
// system's folders, and WORDLARK_THESAURUS names a thesaurus file of the user's own choice.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wl::thesaurus {

inline constexpr char kThesaurusVariable[] = "WORDLARK_THESAURUS";
inline constexpr char kFallbackLanguage[] = "en_US";

struct DataFiles {
  std::string thesaurus;   // the data file; its index is beside it
  std::string affix;       // the hunspell dictionary of the same language;
  std::string dictionary;  // both empty when there is none
  // For an English thesaurus, the folder of WordNet's lists of irregular forms (verb.exc and
  // the others); empty when there is none.
  std::string exceptions = {};
};

// Paths and values are UTF-8. Each folder is searched in turn for the user's language, then
// each in turn for the fallback's, so a thesaurus of the user's language anywhere comes first.
struct SearchPlaces {
  std::function<std::string(const char* name)> environment;  // "" when not set
  std::vector<std::string> thesaurusFolders;
  std::vector<std::string> dictionaryFolders;
  std::vector<std::string> exceptionFolders = {};  // where WordNet's verb.exc may be
  // The user's language as the system tells it ("de_DE"); when empty, the locale variables
  // of the environment tell it.
  std::string language = {};
};

// The process's environment and Debian's folders.
SearchPlaces SystemPlaces();

// Windows': the folder "thesaurus" beside the program (WordNet's lists beside the thesaurus), then
// the dictionary extensions of an installed office suite (each "dict-*" folder under
// "share/extensions" beside its program folder, which holds thesauri and dictionaries alike), when
// officeProgramFolder is not empty.
SearchPlaces WindowsPlaces(std::function<std::string(const char* name)> environment,
                           std::string language, const std::string& programFolder,
                           const std::string& officeProgramFolder);

// "de_DE" from a locale name of Windows ("de-DE"; the script of "sr-Latn-RS" left out); empty
// when it names no language.
std::string LanguageOfLocaleName(std::string_view localeName);

// The language of the user's locale, "de_DE" from "de_DE.UTF-8@euro"; the fallback when the
// locale names none (unset, "C", "POSIX").
std::string UserLanguage(const SearchPlaces& places);

// The thesauri of the other languages in the same folders, one a language (the first found),
// each with its own dictionary (and WordNet's lists for English), in the order of their
// tags; none of the language `chosen` is of ("en_GB" beside "en_US"). Nothing when
// WORDLARK_THESAURUS names the thesaurus: the user chose one.
std::vector<DataFiles> OtherLanguages(const SearchPlaces& places, const DataFiles& chosen);

// The language of a thesaurus file ("de_DE" of th_de_DE_v2.dat); empty when its name does
// not say.
std::string LanguageOfThesaurus(const std::string& path);

// A language's name in itself ("Deutsch" for "de_DE"), as the menu names a thesaurus of
// another language than the user's; the tag itself for a language not in the table.
std::u16string LanguageName(const std::string& tag);

// Throws wl::Failure when no thesaurus is there, saying which package to install, or when
// WORDLARK_THESAURUS names a file that is not there.
DataFiles FindDataFiles(const SearchPlaces& places);

}  // namespace wl::thesaurus
