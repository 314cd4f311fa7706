#include "thesaurus/data_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/failure.h"
#include "thesaurus/encoding.h"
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
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Files in a folder named prefix + anything + suffix, sorted, so the choice is the same on
// every run.
std::vector<std::string> Matching(const std::string& folder, const std::string& prefix,
                                  const std::string& suffix) {
  std::vector<std::string> found;
  std::error_code error;
  for (const auto& item : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = item.path().filename().string();
    if (name.size() >= prefix.size() + suffix.size() && name.starts_with(prefix) &&
        name.ends_with(suffix)) {
      found.push_back(item.path().string());
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// th_de_DE_v2.dat, else th_de_v2.dat, else any th_de_*_v2.dat.
std::optional<std::string> ThesaurusFor(const SearchPlaces& places, const std::string& tag) {
  for (const std::string& folder : places.thesaurusFolders) {
    for (const std::string& name : {tag, Language(tag)}) {
      const std::string path = folder + "/th_" + name + "_v2.dat";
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
  const std::string name = std::filesystem::path(path).filename().string();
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
    std::vector<std::string> affixes = {folder + "/" + tag + ".aff"};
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

}  // namespace

SearchPlaces SystemPlaces() {
  return {[](const char* name) {
            const char* value = std::getenv(name);
            return std::string(value ? value : "");
          },
          {"/usr/share/mythes"},
          {"/usr/share/hunspell", "/usr/share/myspell"}};
}

std::string UserLanguage(const SearchPlaces& places) {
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
  AddDictionary(places, TagOfThesaurus(files.thesaurus).value_or(language), files);
  return files;
}

}  // namespace wl::thesaurus
