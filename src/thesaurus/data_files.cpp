#include "thesaurus/data_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/failure.h"
#include "thesaurus/encoding.h"
#include "thesaurus/system.h"
#include "thesaurus/thesaurus_file.h"

namespace wl::thesaurus {
namespace {

// Debian's thesaurus packages that are not simply "mythes-<language>".
constexpr std::pair<const char*, const char*> kPackages[] = {
    {"en_AU", "mythes-en-au"}, {"en", "mythes-en-us"}, {"de_CH", "mythes-de-ch"},
    {"pt_BR", "mythes-pt-br"}, {"pt", "mythes-pt-pt"}, {"nb", "mythes-no"},
    {"nn", "mythes-no"},       {"no", "mythes-no"},
};

std::string Language(const std::string& tag) {
  return tag.substr(0, tag.find('_'));
}

std::string PackageFor(const std::string& tag) {
  for (const auto& [name, package] : kPackages) {
    if (tag == name) return package;
  }
  for (const auto& [name, package] : kPackages) {
    if (Language(tag) == name) return package;
  }
  return "mythes-" + Language(tag);
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(FilePath(path), error);
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return Utf8Path(FilePath(folder) / FilePath(name));
}

// Entries of a folder named prefix + anything + suffix, sorted, so the choice is the same on
// every run.
std::vector<std::string> Matching(const std::string& folder, const std::string& prefix,
                                  const std::string& suffix) {
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(FilePath(folder), error)) {
    const std::string name = Utf8Path(item.path().filename());
    if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) &&
        name.ends_with(suffix)) {
      found.push_back(Utf8Path(item.path()));
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// th_de_DE_v2.dat, else th_de_v2.dat, else any th_de_*_v2.dat.
std::optional<std::string> ThesaurusFor(const SearchPlaces& places, const std::string& tag) {
  for (const std::string& folder : places.thesaurusFolders) {
    for (const std::string& name : {tag, Language(tag)}) {
      const std::string path = InFolder(folder, "th_" + name + "_v2.dat");
      if (IsFile(path)) return path;
    }
    for (const std::string& path : Matching(folder, "th_" + Language(tag) + "_", "_v2.dat")) {
      return path;
    }
  }
  return std::nullopt;
}

// "th_de_DE_v2.dat" is of the language "de_DE".
std::optional<std::string> TagOfThesaurus(const std::string& path) {
  const std::string name = Utf8Path(FilePath(path).filename());
  const std::string prefix = "th_";
  const std::string suffix = "_v2.dat";
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return std::nullopt;
  }
  return name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
}

void AddDictionary(const SearchPlaces& places, const std::string& tag, DataFiles& files) {
  for (const std::string& folder : places.dictionaryFolders) {
    std::vector<std::string> affixes = {InFolder(folder, tag + ".aff")};
    for (const std::string& path : Matching(folder, Language(tag) + "_", ".aff")) {
      affixes.push_back(path);
    }
    for (const std::string& affix : affixes) {
      const std::string dictionary = affix.substr(0, affix.size() - 4) + ".dic";
      if (IsFile(affix) && IsFile(dictionary)) {
        files.affix = affix;
        files.dictionary = dictionary;
        return;
      }
    }
  }
}

// WordNet's lists serve English only.
void AddExceptions(const SearchPlaces& places, const std::string& tag, DataFiles& files) {
  if (Language(tag) != "en") return;
  for (const std::string& folder : places.exceptionFolders) {
    if (IsFile(InFolder(folder, "verb.exc"))) {
      files.exceptions = folder;
      return;
    }
  }
}

[[noreturn]] void NoThesaurus(const std::string& tag) {
  std::string advice = "Install the Debian package " + PackageFor(tag);
  if (PackageFor(tag) != PackageFor(kFallbackLanguage)) {
    advice += " (or " + PackageFor(kFallbackLanguage) + " for English)";
  }
  throw Failure(FailureKind::ThesaurusDataMissing,
                u"No thesaurus was found for the language " + FromUtf8Lenient(tag) + u". " +
                    FromUtf8Lenient(advice) + u", or set " + FromUtf8Lenient(kThesaurusVariable) +
                    u" to the path of a thesaurus file (th_<language>_v2.dat with its .idx "
                    u"beside it).");
}

// The names the languages of Debian's mythes-* packages give themselves.
constexpr std::pair<std::string_view, std::u16string_view> kLanguageNames[] = {
    {"ar", u"العربية"},   {"bg", u"Български"},  {"ca", u"Català"},    {"cs", u"Čeština"},
    {"da", u"Dansk"},     {"de", u"Deutsch"},    {"el", u"Ελληνικά"},  {"en", u"English"},
    {"es", u"Español"},   {"fr", u"Français"},   {"ga", u"Gaeilge"},   {"gl", u"Galego"},
    {"hu", u"Magyar"},    {"it", u"Italiano"},   {"lv", u"Latviešu"},  {"nb", u"Norsk bokmål"},
    {"ne", u"नेपाली"},     {"nl", u"Nederlands"}, {"nn", u"Norsk nynorsk"}, {"no", u"Norsk"},
    {"pl", u"Polski"},    {"pt", u"Português"},  {"ro", u"Română"},    {"ru", u"Русский"},
    {"sk", u"Slovenčina"}, {"sl", u"Slovenščina"}, {"sv", u"Svenska"}, {"uk", u"Українська"},
};

}  // namespace

std::string LanguageOfThesaurus(const std::string& path) {
  return TagOfThesaurus(path).value_or("");
}

std::u16string LanguageName(const std::string& tag) {
  for (const auto& [language, name] : kLanguageNames) {
    if (Language(tag) == language) return std::u16string(name);
  }
  return FromUtf8Lenient(tag);
}

std::vector<DataFiles> OtherLanguages(const SearchPlaces& places, const DataFiles& chosen) {
  std::vector<DataFiles> others;
  if (!places.environment(kThesaurusVariable).empty()) return others;
  std::vector<std::string> languages = {Language(LanguageOfThesaurus(chosen.thesaurus))};
  for (const std::string& folder : places.thesaurusFolders) {
    for (const std::string& path : Matching(folder, "th_", "_v2.dat")) {
      const std::string tag = LanguageOfThesaurus(path);
      if (tag.empty() || std::find(languages.begin(), languages.end(), Language(tag)) !=
                             languages.end()) {
        continue;
      }
      languages.push_back(Language(tag));
      DataFiles files{path, {}, {}};
      AddDictionary(places, tag, files);
      AddExceptions(places, tag, files);
      others.push_back(std::move(files));
    }
  }
  std::sort(others.begin(), others.end(), [](const DataFiles& a, const DataFiles& b) {
    return LanguageOfThesaurus(a.thesaurus) < LanguageOfThesaurus(b.thesaurus);
  });
  return others;
}

SearchPlaces SystemPlaces() {
  return {[](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
          },
          {"/usr/share/mythes"},
          {"/usr/share/hunspell", "/usr/share/myspell"},
          {"/usr/share/wordnet"}};
}

SearchPlaces WindowsPlaces(std::function<std::string(const char* name)> environment,
                           std::string language, const std::string& programFolder,
                           const std::string& officeProgramFolder) {
  std::vector<std::string> folders = {InFolder(programFolder, "thesaurus")};
  if (!officeProgramFolder.empty()) {
    std::filesystem::path program = FilePath(officeProgramFolder);
    if (!program.has_filename()) program = program.parent_path();  // a final separator
    const std::string extensions = Utf8Path(program.parent_path() / "share" / "extensions");
    for (const std::string& folder : Matching(extensions, "dict-", "")) {
      folders.push_back(folder);
    }
  }
  return {std::move(environment), folders, folders, {folders.front()}, std::move(language)};
}

std::string LanguageOfLocaleName(std::string_view localeName) {
  const auto isLetters = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
  };
  std::vector<std::string_view> parts;
  for (size_t start = 0; start <= localeName.size();) {
    const size_t end = std::min(localeName.find_first_of("-_", start), localeName.size());
    parts.push_back(localeName.substr(start, end - start));
    start = end + 1;
  }
  // language[-script][-region][-more]: "de-DE", "sr-Latn-RS", "es-419", "x-IV" is none
  const std::string_view language = parts[0];
  if (language.size() < 2 || language.size() > 3 || !isLetters(language)) return {};
  std::string tag(language);
  for (size_t i = 1; i < parts.size(); ++i) {
    const std::string_view part = parts[i];
    if (part.size() == 4 && isLetters(part)) continue;  // a script
    const bool region = (part.size() == 2 && isLetters(part)) ||
                        (part.size() == 3 && std::all_of(part.begin(), part.end(), [](char c) {
                           return c >= '0' && c <= '9';
                         }));
    if (region) tag.append("_").append(part);
    break;
  }
  return tag;
}

std::string UserLanguage(const SearchPlaces& places) {
  if (!places.language.empty()) return places.language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    std::string value = places.environment(variable);
    if (value.empty()) continue;
    value = value.substr(0, value.find_first_of(".@"));
    if (value.empty() || value == "C" || value == "POSIX") break;
    return value;
  }
  return kFallbackLanguage;
}

DataFiles FindDataFiles(const SearchPlaces& places) {
  DataFiles files;
  const std::string language = UserLanguage(places);
  const std::string chosen = places.environment(kThesaurusVariable);
  if (!chosen.empty()) {
    // A named file is used or reported, never passed over in silence.
    files.thesaurus =
        chosen.ends_with(".idx") ? chosen.substr(0, chosen.size() - 4) + ".dat" : chosen;
    for (const std::string& path :
         {files.thesaurus, ThesaurusFile::IndexPathFor(files.thesaurus)}) {
      if (!IsFile(path)) {
        throw Failure(FailureKind::ThesaurusDataMissing,
                      FromUtf8Lenient(kThesaurusVariable) + u" names the thesaurus " +
                          FromUtf8Lenient(chosen) + u", but " + FromUtf8Lenient(path) +
                          u" is not there.");
      }
    }
  } else if (auto found = ThesaurusFor(places, language)) {
    files.thesaurus = *found;
  } else if (auto fallback = ThesaurusFor(places, kFallbackLanguage)) {
    files.thesaurus = *fallback;
  } else {
    NoThesaurus(language);
  }
  const std::string tag = TagOfThesaurus(files.thesaurus).value_or(language);
  AddDictionary(places, tag, files);
  AddExceptions(places, tag, files);
  return files;
}

}  // namespace wl::thesaurus
