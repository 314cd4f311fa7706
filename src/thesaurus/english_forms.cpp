#include "thesaurus/english_forms.h"

#include <algorithm>
#include <fstream>

#include "thesaurus/encoding.h"
#include "thesaurus/system.h"
#include "thesaurus/word_text.h"

namespace wl::thesaurus {
namespace {

// Third persons the rules do not make ("goes" and "does" they make: "-es" after "o").
// Third persons that are irregular, or that a noun's plural would take for another word's
// ("does" is also the plural of "doe").
constexpr std::u16string_view kThirdPersons[][2] = {
    {u"be", u"is"}, {u"have", u"has"}, {u"do", u"does"}, {u"go", u"goes"}};

// WordNet's lists and the class of the words each holds.
constexpr struct {
  const char* name;
  WordClass wordClass;
} kLists[] = {{"verb.exc", WordClass::Verb},
              {"noun.exc", WordClass::Noun},
              {"adj.exc", WordClass::Adjective},
              {"adv.exc", WordClass::Adverb}};

std::vector<std::string_view> Fields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  for (size_t start = 0; start < line.size();) {
    const size_t end = std::min(line.find(separator, start), line.size());
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return fields;
}

// The lists write the spaces of phrases as "_"; their text is ASCII.
std::u16string Word(std::string_view bytes) {
  std::u16string word = FromUtf8Lenient(bytes);
  std::replace(word.begin(), word.end(), u'_', u' ');
  return word;
}

// The kind of form a list's line is, told by its ending where the list does not say: a verb's
// "-ing" or "-s", else its past; an adjective's or adverb's "-st" superlative, else its
// comparative; a noun's plural.
FormKind KindOfListed(std::u16string_view form, WordClass wordClass) {
  switch (wordClass) {
    case WordClass::Verb:
      if (form.ends_with(u"ing")) return FormKind::Progressive;
      if (form.ends_with(u's')) return FormKind::PluralOrThirdPerson;
      return FormKind::PastTense;
    case WordClass::Adjective:
    case WordClass::Adverb:
      return form.ends_with(u"st") ? FormKind::Superlative : FormKind::Comparative;
    case WordClass::Noun:
      return FormKind::PluralOrThirdPerson;
    case WordClass::Unknown:
      break;
  }
  return FormKind::Other;
}

bool IsVowel(char16_t c) {
  return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u';
}

bool IsEnglish(std::u16string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || c == u'-' || c == u'\'';
  });
}

// Vowel groups, "y" after a consonant counting as a vowel ("cry" has one, "loyal" two).
int Syllables(std::u16string_view word) {
  int syllables = 0;
  bool inVowels = false;
  for (size_t i = 0; i < word.size(); ++i) {
    const bool vowel = IsVowel(word[i]) || (word[i] == u'y' && i > 0 && !inVowels);
    if (vowel && !inVowels) ++syllables;
    inVowels = vowel;
  }
  return syllables;
}

// Ends in one vowel and a consonant other than w, x, y: "hop", "visit", not "hoop", "fix".
bool EndsInVowelConsonant(std::u16string_view word) {
  const size_t n = word.size();
  if (n < 2) return false;
  const char16_t last = word[n - 1];
  if (IsVowel(last) || last == u'w' || last == u'x' || last == u'y') return false;
  if (!IsVowel(word[n - 2])) return false;
  return n < 3 || !IsVowel(word[n - 3]) || (word[n - 3] == u'u' && n >= 4 && word[n - 4] == u'q');
}

// A suffix beginning with a vowel: the last consonant doubles in one syllable ("hopped"), may
// or may not in more ("visited", "admitted"), and "e" goes ("hoped", "hoping", "later").
std::vector<std::u16string> WithVowelSuffix(std::u16string_view base, std::u16string_view suffix) {
  const std::u16string word(base);
  if (base.ends_with(u'e')) {
    if (suffix.front() == u'e') return {word.substr(0, word.size() - 1) + std::u16string(suffix)};
    if (base.ends_with(u"ie") && suffix == u"ing") {
      return {word.substr(0, word.size() - 2) + u"ying"};
    }
    if (base.ends_with(u"ee") || base.ends_with(u"ye") || base.ends_with(u"oe")) {
      return {word + std::u16string(suffix)};
    }
    return {word.substr(0, word.size() - 1) + std::u16string(suffix)};
  }
  if (base.size() >= 2 && base.back() == u'y' && !IsVowel(base[base.size() - 2]) &&
      suffix != u"ing") {
    return {word.substr(0, word.size() - 1) + u"i" + std::u16string(suffix)};
  }
  const std::u16string plain = word + std::u16string(suffix);
  if (!EndsInVowelConsonant(base)) return {plain};
  const std::u16string doubled = word + base.back() + std::u16string(suffix);
  if (Syllables(base) == 1) return {doubled};
  return {plain, doubled};
}

std::vector<std::u16string> WithS(std::u16string_view base) {
  const std::u16string word(base);
  // "woman" -> "women", but "human" -> "humans": the speller decides.
  if (base.ends_with(u"man") && base.size() > 3) {
    return {word.substr(0, word.size() - 2) + u"en", word + u"s"};
  }
  if (base.size() >= 2 && base.back() == u'y' && !IsVowel(base[base.size() - 2])) {
    return {word.substr(0, word.size() - 1) + u"ies"};
  }
  if (base.ends_with(u's') || base.ends_with(u'x') || base.ends_with(u'z') ||
      base.ends_with(u"ch") || base.ends_with(u"sh")) {
    return {word + u"es"};
  }
  if (base.ends_with(u'o')) return {word + u"s", word + u"es"};
  return {word + u"s"};
}

}  // namespace

std::vector<std::u16string> RegularForms(std::u16string_view base, FormKind kind) {
  if (!IsEnglish(base)) return {};
  switch (kind) {
    case FormKind::PastTense:
    case FormKind::PastParticiple:
      return WithVowelSuffix(base, u"ed");
    case FormKind::Progressive:
      return WithVowelSuffix(base, u"ing");
    case FormKind::PluralOrThirdPerson:
      return WithS(base);
    case FormKind::Comparative:
      return WithVowelSuffix(base, u"er");
    case FormKind::Superlative:
      return WithVowelSuffix(base, u"est");
    case FormKind::Other:
      break;
  }
  return {};
}

std::vector<RegularBase> RegularBases(std::u16string_view word) {
  // What each kind's endings may have taken from the base: nothing, an "e", a "y" that became
  // "i", or a doubled last letter.
  constexpr struct {
    std::u16string_view ending;
    FormKind kind;
  } kEndings[] = {
      {u"ed", FormKind::PastTense},          {u"ing", FormKind::Progressive},
      {u"s", FormKind::PluralOrThirdPerson}, {u"es", FormKind::PluralOrThirdPerson},
      {u"er", FormKind::Comparative},        {u"est", FormKind::Superlative},
  };
  std::vector<RegularBase> bases;
  const auto add = [&](std::u16string base, FormKind kind) {
    const RegularBase candidate{std::move(base), kind};
    if (candidate.base.size() >= 2 && SpellsAsRegularForm(word, candidate.base, kind) &&
        std::find(bases.begin(), bases.end(), candidate) == bases.end()) {
      bases.push_back(candidate);
    }
  };
  if (!IsEnglish(word)) return bases;
  if (word.ends_with(u"men")) {
    add(std::u16string(word.substr(0, word.size() - 2)) + u"an", FormKind::PluralOrThirdPerson);
  }
  for (const auto& [ending, kind] : kEndings) {
    if (!word.ends_with(ending) || word.size() <= ending.size() + 1) continue;
    const std::u16string stem(word.substr(0, word.size() - ending.size()));
    add(stem, kind);
    add(stem + u"e", kind);
    if (stem.ends_with(u'i')) add(stem.substr(0, stem.size() - 1) + u"y", kind);
    if (stem.ends_with(u'y') && kind == FormKind::Progressive) {
      add(stem.substr(0, stem.size() - 1) + u"ie", kind);
    }
    if (stem.size() >= 3 && stem.back() == stem[stem.size() - 2]) {
      add(stem.substr(0, stem.size() - 1), kind);
    }
  }
  return bases;
}

bool SpellsAsRegularForm(std::u16string_view form, std::u16string_view base, FormKind kind) {
  const std::vector<std::u16string> forms = RegularForms(base, kind);
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

size_t EnglishForms::FormKeyHash::operator()(const FormKey& key) const {
  return std::hash<std::u16string>()(key.base) ^
         (static_cast<size_t>(key.kind) * 31 + static_cast<size_t>(key.wordClass)) * 0x9E3779B9u;
}

EnglishForms::EnglishForms(std::string exceptionFolder) : folder_(std::move(exceptionFolder)) {}

void EnglishForms::Load() const {
  loaded_ = true;
  AddVerbs();
  if (folder_.empty()) return;
  for (const auto& list : kLists) {
    AddList(Utf8Path(FilePath(folder_) / list.name), list.wordClass);
  }
}

void EnglishForms::AddVerbs() const {
  for (std::string_view line : Fields(kIrregularVerbs, '\n')) {
    const std::vector<std::string_view> columns = Fields(line, ' ');
    if (columns.size() != 3) continue;
    const std::u16string base = Word(columns[0]);
    const std::pair<FormKind, std::string_view> forms[] = {{FormKind::PastTense, columns[1]},
                                                           {FormKind::PastParticiple, columns[2]}};
    for (const auto& [kind, variants] : forms) {
      for (std::string_view variant : Fields(variants, '/')) {
        AddReading(Word(variant), {base, kind, WordClass::Verb});
        AddForm({base, kind, WordClass::Verb}, Word(variant));
      }
    }
  }
  for (const auto& [base, form] : kThirdPersons) {
    AddReading(std::u16string(form),
               {std::u16string(base), FormKind::PluralOrThirdPerson, WordClass::Verb});
    AddForm({std::u16string(base), FormKind::PluralOrThirdPerson, WordClass::Verb},
            std::u16string(form));
  }
}

// A list's forms add analyses; they make forms only for the classes no rule covers well:
// nouns' plurals and the grades of adjectives and adverbs ("children", "better"). Verbs' forms
// come from the table above, which tells a past from a participle.
void EnglishForms::AddList(const std::string& path, WordClass wordClass) const {
  std::ifstream file(FilePath(path), std::ios::binary);
  if (!file) return;
  listsFound_ = true;
  std::string line;
  while (std::getline(file, line)) {
    const std::vector<std::string_view> words = Fields(line, ' ');
    if (words.size() < 2) continue;
    const std::u16string form = Word(words[0]);
    const FormKind kind = KindOfListed(form, wordClass);
    for (size_t i = 1; i < words.size(); ++i) {
      const std::u16string base = Word(words[i]);
      AddReading(form, {base, kind, wordClass});
      if (wordClass != WordClass::Verb) AddForm({base, kind, wordClass}, form);
    }
  }
}

// A form listed twice for one base and class keeps its first reading: "thought" is a past
// tense of "think" before it is a participle.
void EnglishForms::AddReading(std::u16string form, IrregularReading reading) const {
  if (form == reading.base) return;
  std::vector<IrregularReading>& readings = readings_[std::move(form)];
  const bool known = std::any_of(readings.begin(), readings.end(), [&](const auto& other) {
    return other.base == reading.base && other.wordClass == reading.wordClass;
  });
  if (!known) readings.push_back(std::move(reading));
}

// The first form listed for a base is the one made.
void EnglishForms::AddForm(FormKey key, std::u16string form) const {
  forms_.emplace(std::move(key), std::move(form));
}

std::vector<IrregularReading> EnglishForms::Readings(std::u16string_view form) const {
  if (!loaded_) Load();
  const auto found = readings_.find(std::u16string(form));
  return found == readings_.end() ? std::vector<IrregularReading>{} : found->second;
}

std::optional<std::u16string> EnglishForms::Form(std::u16string_view base, FormKind kind,
                                                 WordClass wordClass) const {
  if (!loaded_) Load();
  const auto found = forms_.find({std::u16string(base), kind, wordClass});
  if (found == forms_.end()) return std::nullopt;
  return found->second;
}

bool EnglishForms::HasExceptionLists() const {
  if (!loaded_) Load();
  return listsFound_;
}

}  // namespace wl::thesaurus
