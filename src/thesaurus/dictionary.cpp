#include "thesaurus/dictionary.h"

#include <hunspell.h>

#include <algorithm>
#include <fstream>

#include "thesaurus/system.h"

namespace wl::thesaurus {
namespace {

// The library's lists, freed however the caller leaves.
class WordList {
 public:
  explicit WordList(Hunhandle* handle) : handle_(handle) {}
  ~WordList() {
    if (list_) Hunspell_free_list(handle_, &list_, count_);
  }
  WordList(const WordList&) = delete;
  WordList& operator=(const WordList&) = delete;

  char*** Out() { return &list_; }
  void SetCount(int count) { count_ = count; }
  int Count() const { return list_ ? count_ : 0; }
  const char* At(int i) const { return list_[i] ? list_[i] : ""; }

 private:
  Hunhandle* handle_;
  char** list_ = nullptr;
  int count_ = 0;
};

std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) tokens.push_back(line.substr(start, i - start));
  }
  return tokens;
}

bool IsCount(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A rule's strip and append fields: "0" for nothing, and the append without the flags that
// may follow it ("s/B").
std::string RuleText(std::string_view field) {
  if (field == "0") return {};
  return std::string(field.substr(0, field.find('/')));
}

// Doubling the last letter before a suffix is English spelling ("stop" -> "stopped",
// "big" -> "bigger"); it applies to a consonant after a single vowel, and never to w, x, y.
bool IsVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}
bool IsDoublable(char c) {
  return c >= 'a' && c <= 'z' && !IsVowel(c) && c != 'w' && c != 'x' && c != 'y';
}
bool EndsDoublable(std::string_view word) {
  const size_t n = word.size();
  return n >= 2 && IsDoublable(word[n - 1]) && IsVowel(word[n - 2]);
}
bool BeginsWithVowel(std::string_view append) {
  return !append.empty() && IsVowel(append.front());
}
// A word of one syllable that ends in one vowel and a consonant always doubles it ("sit" ->
// "sitting"); the dictionary may still read the undoubled form as this word's, where it is
// another's ("siting" is "site" + "ing", "wined" "wine" + "d").
bool MustDouble(std::string_view word, const std::string& strip, const std::string& append) {
  if (!strip.empty() || !BeginsWithVowel(append) || !EndsDoublable(word)) return false;
  const size_t vowel = word.size() - 2;
  if (vowel > 0 && (IsVowel(word[vowel - 1]) || word[vowel - 1] == 'y')) return false;
  return std::none_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(vowel),
                      [](char c) { return IsVowel(c) || c == 'y'; });
}

// Whether the end of a word meets a rule's condition: "[^aeiou]y", "e", ".". Conditions are
// checked here only to spare the library the analysis of forms it would refuse, so a
// condition or word in letters beyond ASCII counts as met.
bool MeetsCondition(std::string_view word, std::string_view condition) {
  if (condition == ".") return true;
  std::vector<std::string_view> elements;  // "[^aeiou]", "y"
  for (size_t i = 0; i < condition.size();) {
    const size_t end = condition[i] == '[' ? condition.find(']', i) : i;
    if (end == std::string_view::npos) return true;
    elements.push_back(condition.substr(i, end - i + 1));
    i = end + 1;
  }
  if (elements.size() > word.size()) return false;
  const std::string_view tail = word.substr(word.size() - elements.size());
  for (size_t i = 0; i < elements.size(); ++i) {
    const char c = tail[i];
    std::string_view element = elements[i];
    if (static_cast<unsigned char>(c) >= 0x80) return true;
    if (element == ".") continue;
    if (element.size() == 1) {
      if (static_cast<unsigned char>(element[0]) >= 0x80) return true;
      if (element[0] != c) return false;
      continue;
    }
    element = element.substr(1, element.size() - 2);
    const bool negated = element.starts_with('^');
    if (negated) element.remove_prefix(1);
    if (std::any_of(element.begin(), element.end(),
                    [](char e) { return static_cast<unsigned char>(e) >= 0x80; })) {
      return true;
    }
    if ((element.find(c) != std::string_view::npos) == negated) return false;
  }
  return true;
}

}  // namespace

bool Dictionary::SuffixRule::Fits(std::string_view word) const {
  return word.ends_with(strip) && MeetsCondition(word, condition);
}

Dictionary::Dictionary(std::string affixPath, std::string dictionaryPath)
    : affixPath_(std::move(affixPath)), dictionaryPath_(std::move(dictionaryPath)) {}

Dictionary::~Dictionary() {
  if (handle_) Hunspell_destroy(handle_);
}

bool Dictionary::Loaded() {
  if (!tried_) Load();
  return handle_ != nullptr;
}

void Dictionary::Load() {
  tried_ = true;
  // The library reports missing files on the terminal and goes on empty; check them first.
  if (!std::ifstream(FilePath(affixPath_)) || !std::ifstream(FilePath(dictionaryPath_))) return;
  Hunhandle* handle = Hunspell_create(HunspellPath(affixPath_).c_str(),
                                      HunspellPath(dictionaryPath_).c_str());
  if (!handle) return;
  const char* name = Hunspell_get_dic_encoding(handle);
  encoding_ = Encoding::Named(name ? name : "");
  if (!encoding_) {
    Hunspell_destroy(handle);
    return;
  }
  handle_ = handle;

  // The library does not tell its rules; they are read here to apply a selection's suffix
  // to other words. Hunspell itself then checks every form they give.
  std::ifstream affix(FilePath(affixPath_), std::ios::binary);
  std::string line;
  FlagNotation notation;
  bool notationKnown = true;
  while (std::getline(affix, line)) {
    const std::vector<std::string_view> tokens = Tokens(line);
    notationKnown &= notation.Read(tokens);
    if (tokens.size() < 4 || tokens[0] != "SFX") continue;
    const bool header = (tokens[2] == "Y" || tokens[2] == "N") && IsCount(tokens[3]) &&
                        (tokens.size() == 4 || tokens[4].starts_with('#'));
    if (header) continue;
    suffixRules_.push_back({std::string(tokens[1]), RuleText(tokens[2]), RuleText(tokens[3]),
                            tokens.size() > 4 ? std::string(tokens[4]) : "."});
  }
  if (notationKnown) wordFlags_ = WordFlags::Load(dictionaryPath_, std::move(notation));
}

bool Dictionary::Decode(std::string_view bytes, std::u16string& out) const {
  out.clear();
  return encoding_->Decode(bytes, out) && !out.empty();
}

bool Dictionary::Spells(const std::string& word) {
  return !word.empty() && Hunspell_spell(handle_, word.c_str()) != 0;
}

// The library writes an analysis as fields: " st:walk fl:D" (a suffix without morphological
// description shows its flag), " fl:U st:happy fl:R" (a prefix's flag before the stem, with a
// suffix), "un st:happy fl:U" (a prefix alone: its text first, its flag after the stem), or
// " st:go po:verb is:past" in dictionaries with morphology.
std::vector<Dictionary::Analysis> Dictionary::Analyze(const std::string& word) {
  WordList list(handle_);
  list.SetCount(Hunspell_analyze(handle_, list.Out(), word.c_str()));
  std::vector<Analysis> analyses;
  for (int i = 0; i < list.Count(); ++i) {
    Analysis analysis;
    int stems = 0;
    bool prefixText = false;
    for (std::string_view field : Tokens(list.At(i))) {
      if (field.size() < 3 || field[2] != ':') {
        prefixText |= stems == 0;
        continue;
      }
      const std::string_view key = field.substr(0, 2);
      const std::string_view value = field.substr(3);
      if (key == "st") {
        analysis.stem = value;
        ++stems;
      } else if (key == "fl") {
        (stems == 0 ? analysis.prefixFlags : analysis.suffixFlags).emplace_back(value);
      } else {
        analysis.described = true;
      }
    }
    if (prefixText) {
      analysis.prefixFlags.insert(analysis.prefixFlags.end(), analysis.suffixFlags.begin(),
                                  analysis.suffixFlags.end());
      analysis.suffixFlags.clear();
    }
    if (stems == 1) analyses.push_back(std::move(analysis));  // compounds have several
  }
  return analyses;
}

std::optional<std::string> Dictionary::BaseOf(const std::string& word, const Analysis& analysis) {
  for (const SuffixRule& rule : suffixRules_) {
    if (rule.flag != analysis.suffixFlags.front() || !word.ends_with(rule.append)) continue;
    std::string base = word.substr(0, word.size() - rule.append.size()) + rule.strip;
    for (const Analysis& reading : Analyze(base)) {
      if (reading.suffixFlags.empty() && reading.SameBase(analysis)) return base;
    }
  }
  return std::nullopt;
}

std::vector<std::u16string> Dictionary::Stems(std::u16string_view word) {
  if (!Loaded()) return {};
  const std::optional<std::string> bytes = encoding_->Encode(word);
  if (!bytes || bytes->empty()) return {};

  WordList list(handle_);
  list.SetCount(Hunspell_stem(handle_, list.Out(), bytes->c_str()));
  std::vector<std::u16string> stems;
  for (int i = 0; i < list.Count(); ++i) {
    std::u16string stem;
    if (Decode(list.At(i), stem)) stems.push_back(std::move(stem));
  }
  return stems;
}

Dictionary::Reading Dictionary::Read(std::u16string_view word) {
  if (!Loaded()) return {};
  const std::optional<std::string> bytes = encoding_->Encode(word);
  if (!bytes || bytes->empty()) return {};

  Reading reading;
  for (const Analysis& analysis : Analyze(*bytes)) {
    std::u16string stem;
    if (Decode(analysis.stem, stem) &&
        std::find(reading.stems.begin(), reading.stems.end(), stem) == reading.stems.end()) {
      reading.stems.push_back(std::move(stem));
    }
    SuffixForm form;
    std::string base = analysis.stem;
    if (analysis.described) {
      // The stem is the base form; generation puts the suffix on other words.
      if (!analysis.prefixFlags.empty()) continue;
      form.described = true;
    } else {
      if (analysis.suffixFlags.size() != 1) continue;
      if (!analysis.prefixFlags.empty()) {
        std::optional<std::string> prefixed = BaseOf(*bytes, analysis);
        if (!prefixed) continue;
        base = std::move(*prefixed);
      }
      form.flag = analysis.suffixFlags.front();
    }
    if (base.empty() || base == *bytes || !Decode(base, form.base)) continue;
    reading.forms.push_back(std::move(form));
  }
  if (reading.forms.empty()) reading.forms = UndoubledForms(*bytes);
  return reading;
}

// "running" as "run" + "n" + "ing": a suffix rule that adds "ing" without stripping, after a
// doubled consonant, and a base form the dictionary knows.
std::vector<SuffixForm> Dictionary::UndoubledForms(const std::string& word) {
  std::vector<SuffixForm> forms;
  for (const SuffixRule& rule : suffixRules_) {
    if (!rule.strip.empty() || !BeginsWithVowel(rule.append) || !word.ends_with(rule.append)) {
      continue;
    }
    const std::string_view stem =
        std::string_view(word).substr(0, word.size() - rule.append.size());
    if (stem.size() < 3 || stem.back() != stem[stem.size() - 2]) continue;
    const std::string base(stem.substr(0, stem.size() - 1));
    if (!EndsDoublable(base) || !Spells(base)) continue;
    SuffixForm form;
    if (!Decode(base, form.base)) continue;
    form.flag = rule.flag;
    form.doubled = true;
    forms.push_back(std::move(form));
    break;
  }
  return forms;
}

std::vector<std::u16string> Dictionary::Generate(std::u16string_view word,
                                                 std::u16string_view model) {
  if (!Loaded()) return {};
  const std::optional<std::string> wordBytes = encoding_->Encode(word);
  const std::optional<std::string> modelBytes = encoding_->Encode(model);
  if (!wordBytes || !modelBytes || wordBytes->empty() || modelBytes->empty()) return {};

  WordList list(handle_);
  list.SetCount(Hunspell_generate(handle_, list.Out(), wordBytes->c_str(), modelBytes->c_str()));
  std::vector<std::u16string> forms;
  for (int i = 0; i < list.Count(); ++i) {
    std::u16string form;
    if (Spells(list.At(i)) && Decode(list.At(i), form)) forms.push_back(std::move(form));
  }
  return forms;
}

std::optional<std::u16string> Dictionary::WithSuffix(std::u16string_view word,
                                                     std::string_view flag) {
  if (flag.empty() || !Loaded()) return std::nullopt;
  const std::optional<std::string> bytes = encoding_->Encode(word);
  if (!bytes || bytes->empty()) return std::nullopt;
  const std::optional<bool> flagged = wordFlags_ ? wordFlags_->Has(*bytes, flag) : std::nullopt;
  if (!flagged && !Spells(*bytes)) return std::nullopt;  // not a word of the dictionary

  // A word the file lists without the flag may still take the suffix by a prefix of its own:
  // "resolve" is listed, and "resolved" is "re" + "solve" + "-ed".
  std::optional<std::string> form;
  if (flagged == true) {
    form = ByRules(*bytes, flag);
  } else if (!flagged || HasPrefixReading(*bytes)) {
    form = ByAnalysis(*bytes, flag);
  }
  if (!form) form = Listed(*bytes, flag);
  if (!form) form = Doubled(*bytes, flag);
  return form ? Decoded(*form) : std::nullopt;
}

// A word the dictionary file gives the flag: the rules as hunspell applies them.
std::optional<std::string> Dictionary::ByRules(const std::string& word, std::string_view flag) {
  for (const SuffixRule& rule : suffixRules_) {
    if (rule.flag != flag || !rule.Fits(word) || MustDouble(word, rule.strip, rule.append)) {
      continue;
    }
    std::string candidate = word.substr(0, word.size() - rule.strip.size()) + rule.append;
    if (Spells(candidate)) return candidate;
  }
  return std::nullopt;
}

// Each form the rules give must read as this word plus the suffix; a word with a prefix, as
// its own reading plus the suffix ("displace" is "dis" + "place", "displaced" "dis" + "place"
// + "-ed").
std::optional<std::string> Dictionary::ByAnalysis(const std::string& word, std::string_view flag) {
  std::optional<std::vector<Analysis>> readings;
  const auto isForm = [&](const Analysis& analysis) {
    if (analysis.suffixFlags.size() != 1 || analysis.suffixFlags.front() != flag) return false;
    if (analysis.prefixFlags.empty() && analysis.stem == word) return true;
    if (!readings) readings = Analyze(word);
    return std::any_of(readings->begin(), readings->end(), [&](const Analysis& reading) {
      return reading.suffixFlags.empty() && reading.SameBase(analysis);
    });
  };
  for (const SuffixRule& rule : suffixRules_) {
    if (rule.flag != flag || !rule.Fits(word) || MustDouble(word, rule.strip, rule.append)) {
      continue;
    }
    std::string candidate = word.substr(0, word.size() - rule.strip.size()) + rule.append;
    const std::vector<Analysis> analyses = Analyze(candidate);
    if (std::any_of(analyses.begin(), analyses.end(), isForm) && Spells(candidate)) {
      return candidate;
    }
  }
  return std::nullopt;
}

bool Dictionary::HasPrefixReading(const std::string& word) {
  const std::vector<Analysis> readings = Analyze(word);
  return std::any_of(readings.begin(), readings.end(),
                     [](const Analysis& reading) { return !reading.prefixFlags.empty(); });
}

// A form the dictionary lists as a word of its own, without a link to the base form ("match"
// -> "matched"); it may keep what the fitting rule strips ("see" -> "seeing", not "seing").
// A one-letter ending is left out: "see" + "d" is "seed", another word.
std::optional<std::string> Dictionary::Listed(const std::string& word, std::string_view flag) {
  bool stripped = false;
  for (const SuffixRule& rule : suffixRules_) {
    if (rule.flag != flag || !rule.Fits(word) || MustDouble(word, rule.strip, rule.append)) {
      continue;
    }
    stripped |= !rule.strip.empty();
    std::string candidate = word.substr(0, word.size() - rule.strip.size()) + rule.append;
    if (rule.append.size() >= 2 && IsListed(candidate)) return candidate;
  }
  for (const SuffixRule& rule : suffixRules_) {
    if (!stripped) break;
    if (rule.flag != flag || !rule.strip.empty() || rule.append.size() < 2) continue;
    std::string candidate = word + rule.append;
    if (IsListed(candidate)) return candidate;
  }
  return std::nullopt;
}

bool Dictionary::IsListed(const std::string& word) {
  // The library takes longest over words it does not know: the file's index first.
  if (wordFlags_) return wordFlags_->Lists(word) && Spells(word);
  if (!Spells(word)) return false;
  const std::vector<Analysis> analyses = Analyze(word);
  return std::any_of(analyses.begin(), analyses.end(), [&](const Analysis& analysis) {
    return analysis.stem == word && analysis.prefixFlags.empty() && analysis.suffixFlags.empty();
  });
}

// The form after the last letter doubled ("stop" -> "stopped"), which English dictionaries
// list as a word of its own.
std::optional<std::string> Dictionary::Doubled(const std::string& word, std::string_view flag) {
  if (!EndsDoublable(word)) return std::nullopt;
  for (const SuffixRule& rule : suffixRules_) {
    if (rule.flag != flag || !rule.strip.empty() || !BeginsWithVowel(rule.append)) continue;
    std::string candidate = word + word.back() + rule.append;
    if (IsListed(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::u16string> Dictionary::Decoded(std::string_view bytes) const {
  std::u16string text;
  if (!Decode(bytes, text)) return std::nullopt;
  return text;
}

bool Dictionary::Accepts(std::u16string_view text) {
  if (!Loaded()) return false;
  const std::optional<std::string> bytes = encoding_->Encode(text);
  if (!bytes) return false;
  const std::vector<std::string_view> words = Tokens(*bytes);
  return !words.empty() && std::all_of(words.begin(), words.end(), [&](std::string_view word) {
    return Spells(std::string(word));
  });
}

}  // namespace wl::thesaurus
