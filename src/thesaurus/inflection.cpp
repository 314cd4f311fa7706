#include "thesaurus/inflection.h"

#include <algorithm>

#include "thesaurus/english_forms.h"
#include "thesaurus/word_text.h"

namespace wl::thesaurus {
namespace {

constexpr size_t npos = std::u16string::npos;

template <typename Char>
WordClass ClassOfLabel(std::basic_string_view<Char> label) {
  constexpr struct {
    std::string_view label;
    WordClass wordClass;
  } kLabels[] = {{"(noun)", WordClass::Noun},
                 {"(verb)", WordClass::Verb},
                 {"(adj)", WordClass::Adjective},
                 {"(adv)", WordClass::Adverb}};
  for (const auto& [text, wordClass] : kLabels) {
    if (std::equal(label.begin(), label.end(), text.begin(), text.end(),
                   [](Char a, char b) { return a == static_cast<Char>(b); })) {
      return wordClass;
    }
  }
  return WordClass::Unknown;
}

// What each inflection adds to its base form once the dictionary's spelling rules have
// stripped what they strip ("cry" -> "cr" + "ied", "move" -> "move" + "d").
constexpr struct {
  std::u16string_view added;
  FormKind kind;
} kEndings[] = {
    {u"ed", FormKind::PastTense},
    {u"d", FormKind::PastTense},
    {u"ied", FormKind::PastTense},
    {u"ing", FormKind::Progressive},
    {u"s", FormKind::PluralOrThirdPerson},
    {u"es", FormKind::PluralOrThirdPerson},
    {u"ies", FormKind::PluralOrThirdPerson},
    {u"er", FormKind::Comparative},
    {u"r", FormKind::Comparative},
    {u"ier", FormKind::Comparative},
    {u"est", FormKind::Superlative},
    {u"st", FormKind::Superlative},
    {u"iest", FormKind::Superlative},
};

FormKind KindOfEnding(std::u16string_view added) {
  for (const auto& ending : kEndings) {
    if (ending.added == added) return ending.kind;
  }
  return FormKind::Other;
}

// The classes a form implies, in the order its meanings come; whether the second class's
// synonyms take the form too.
struct Implication {
  FormKind kind;
  WordClass first;
  WordClass second;
  bool secondTakesForm;
};
constexpr Implication kImplications[] = {
    // A participle may be an adjective, but an adjective has no past tense of its own.
    {FormKind::PastTense, WordClass::Verb, WordClass::Adjective, false},
    {FormKind::PastParticiple, WordClass::Verb, WordClass::Adjective, false},
    {FormKind::Progressive, WordClass::Verb, WordClass::Adjective, false},
    {FormKind::PluralOrThirdPerson, WordClass::Noun, WordClass::Verb, true},
    {FormKind::Comparative, WordClass::Adjective, WordClass::Adverb, true},
    {FormKind::Superlative, WordClass::Adjective, WordClass::Adverb, true},
};

const Implication* ImplicationOf(FormKind kind) {
  for (const Implication& implication : kImplications) {
    if (implication.kind == kind) return &implication;
  }
  return nullptr;
}

bool IsGraded(FormKind kind) {
  return kind == FormKind::Comparative || kind == FormKind::Superlative;
}

// English grades short adjectives and adverbs by suffix ("bright" -> "brighter", "happy" ->
// "happier", "simple" -> "simpler") and longer ones with "more" and "most" ("more cheerful"),
// although the dictionary may also accept "cheerfuller".
bool GradesWithMoreAndMost(std::u16string_view word) {
  const auto isVowel = [](char16_t c) {
    return c == u'a' || c == u'e' || c == u'i' || c == u'o' || c == u'u' || c == u'y';
  };
  int syllables = 0;
  bool inVowels = false;
  for (char16_t c : word) {
    if (c >= 0x80) return false;  // not an English word
    // "y" after a vowel is a consonant: "loyal" has two syllables.
    const bool vowel = isVowel(c) && !(c == u'y' && inVowels);
    if (vowel && !inVowels) ++syllables;
    inVowels = vowel;
  }
  if (syllables > 1 && word.ends_with(u'e') && !word.ends_with(u"le")) --syllables;  // silent
  if (syllables <= 1) return false;
  if (syllables > 2) return true;
  return !(word.ends_with(u'y') || word.ends_with(u"er") || word.ends_with(u"le") ||
           word.ends_with(u"ow"));
}

}  // namespace

WordClass ClassOf(std::string_view label) {
  return ClassOfLabel(label);
}
WordClass ClassOf(std::u16string_view label) {
  return ClassOfLabel(label);
}

FormKind KindOf(std::u16string_view form, std::u16string_view base) {
  const size_t common = static_cast<size_t>(
      std::mismatch(form.begin(), form.end(), base.begin(), base.end()).first - form.begin());
  const std::u16string_view added = form.substr(common);
  if (const FormKind kind = KindOfEnding(added); kind != FormKind::Other) return kind;
  // "running": "run" + its last letter doubled + "ing".
  if (common == base.size() && !base.empty() && added.size() >= 2 && added.front() == base.back()) {
    return KindOfEnding(added.substr(1));
  }
  return FormKind::Other;
}

bool MayBeInflected(std::u16string_view word) {
  return word.ends_with(u"ed") || word.ends_with(u"ing") || word.ends_with(u"s") ||
         word.ends_with(u"er") || word.ends_with(u"est");
}

std::vector<int> Ranks(FormKind kind, const std::vector<WordClass>& classes) {
  constexpr int kNotImplied = 2;
  const Implication* implication = ImplicationOf(kind);
  std::vector<int> ranks(classes.size(), kNotImplied);
  if (!implication) return ranks;
  WordClass first = implication->first;
  WordClass second = implication->second;
  if (kind == FormKind::PluralOrThirdPerson &&
      std::count(classes.begin(), classes.end(), WordClass::Verb) >
          std::count(classes.begin(), classes.end(), WordClass::Noun)) {
    std::swap(first, second);
  }
  for (size_t i = 0; i < classes.size(); ++i) {
    if (classes[i] == first) ranks[i] = 0;
    if (classes[i] == second) ranks[i] = 1;
  }
  return ranks;
}

bool TakesForm(FormKind kind, WordClass wordClass) {
  const Implication* implication = ImplicationOf(kind);
  // Without an English label the dictionary's own check is all there is to go by.
  if (!implication || wordClass == WordClass::Unknown) return true;
  return wordClass == implication->first ||
         (wordClass == implication->second && implication->secondTakesForm);
}

const std::u16string* FormMemo::Find(const std::u16string& key) const {
  const auto found = forms_.find(key);
  return found == forms_.end() ? nullptr : &found->second;
}

void FormMemo::Keep(std::u16string key, std::u16string form) {
  if (forms_.size() >= kMost) forms_.clear();
  forms_.emplace(std::move(key), std::move(form));
}

Inflection::Inflection(std::shared_ptr<Dictionary> dictionary, std::u16string selection,
                       SuffixForm form, std::shared_ptr<FormMemo> memo)
    : dictionary_(std::move(dictionary)),
      selection_(std::move(selection)),
      form_(std::move(form)),
      kind_(KindOf(selection_, form_.base)),
      memo_(std::move(memo)) {}

Inflection::Inflection(std::shared_ptr<Dictionary> dictionary, std::u16string selection,
                       SuffixForm form, std::optional<FormKind> kind,
                       std::shared_ptr<const EnglishForms> english, std::shared_ptr<FormMemo> memo)
    : Inflection(std::move(dictionary), std::move(selection), std::move(form), std::move(memo)) {
  if (kind) kind_ = *kind;
  english_ = std::move(english);
}

// English forms that rules do not give, and that the dictionary lists as words of their own
// without a link. For these words the rules' result is another word ("sing" + "ed" is
// "singed", of "singe"; "have" + "s" the noun "haves"; "bad" + "er" the slang "badder"): they
// stay as they are. Found by trying the common irregular verbs against Debian's en_US.
bool Inflection::IsIrregular(std::u16string_view lower, WordClass wordClass) const {
  constexpr std::u16string_view kPastTense[] = {
      u"be",   u"bend", u"dig",  u"fly",   u"hide",   u"lead", u"leave", u"pay", u"put",
      u"ring", u"sing", u"spit", u"swing", u"string", u"tear", u"win",   u"wind"};
  constexpr std::u16string_view kThirdPerson[] = {u"be", u"have"};
  constexpr std::u16string_view kGraded[] = {u"bad", u"badly", u"far",  u"good",
                                             u"ill", u"many",  u"much", u"well"};
  const auto among = [&](const auto& words) {
    return std::find(std::begin(words), std::end(words), lower) != std::end(words);
  };
  switch (kind_) {
    case FormKind::PastTense:
    case FormKind::PastParticiple:
      return among(kPastTense);
    case FormKind::PluralOrThirdPerson:
      return wordClass == WordClass::Verb && among(kThirdPerson);
    case FormKind::Comparative:
    case FormKind::Superlative:
      return among(kGraded);
    case FormKind::Progressive:
    case FormKind::Other:
      return false;
  }
  return false;
}

// A verb ending in "o" takes "-es" ("goes", "does"), which the dictionary lists as a word of
// its own; by the rules it would get the noun's plural ("dos"). Nouns try their rules first
// ("photos") and "-es" after ("potatoes"). In English, irregular verbs and grades come from
// the tables first ("went", "better"), irregular plurals after the dictionary's own forms (its
// "brothers" before the lists' "brethren"), and English rules checked by the dictionary last,
// for words whose flags give no form ("dwellings").
std::optional<std::u16string> Inflection::InflectWord(const std::u16string& word,
                                                      WordClass wordClass) const {
  // A dictionary with morphology knows irregular forms too.
  if (form_.described) {
    std::vector<std::u16string> forms = dictionary_->Generate(word, selection_);
    if (!forms.empty()) return std::move(forms.front());
  }
  const std::u16string lower = LowerCase(word);
  if (wordClass != WordClass::Noun) {
    if (auto form = EnglishForm(word, wordClass, true)) return form;
  }
  if (IsIrregular(lower, wordClass)) return std::nullopt;
  const bool takesEs = kind_ == FormKind::PluralOrThirdPerson && lower.ends_with(u'o');
  const auto withEs = [&]() -> std::optional<std::u16string> {
    if (takesEs && dictionary_->Accepts(word + u"es")) return word + u"es";
    return std::nullopt;
  };
  if (takesEs && wordClass == WordClass::Verb) {
    if (auto form = withEs()) return form;
  }
  if (auto form = dictionary_->WithSuffix(word, form_.flag)) return form;
  if (auto form = withEs()) return form;
  if (wordClass == WordClass::Noun) {
    if (auto form = EnglishForm(word, wordClass, true)) return form;
  }
  return EnglishForm(word, wordClass, false);
}

// A word's form from the irregular tables, or else (unless `irregularOnly`) by
// English rules as the dictionary accepts it. Words with capitals are names: they keep theirs.
std::optional<std::u16string> Inflection::EnglishForm(const std::u16string& word,
                                                      WordClass wordClass,
                                                      bool irregularOnly) const {
  if (!english_ || LowerCase(word) != word) return std::nullopt;
  if (irregularOnly) return english_->Form(word, kind_, wordClass);
  for (std::u16string& form : RegularForms(word, kind_)) {
    if (dictionary_->Accepts(form)) return std::move(form);
  }
  return std::nullopt;
}

// "larger" among the synonyms of "big" is compared already: "most larger" is no English.
bool Inflection::IsGradedAlready(const std::u16string& term) const {
  const std::u16string lower = LowerCase(term);
  if (!lower.ends_with(u"er") && !lower.ends_with(u"st")) return false;
  for (const SuffixForm& form : dictionary_->SuffixForms(lower)) {
    if (IsGraded(KindOf(lower, LowerCase(form.base)))) return true;
  }
  return false;
}

// What the form depends on: the kind of form, the suffix, the meaning's class, and for
// hunspell's generation the selection itself.
std::u16string Inflection::Apply(const std::u16string& term, WordClass wordClass) const {
  if (!TakesForm(kind_, wordClass)) return term;
  if (!memo_) return Made(term, wordClass);
  std::u16string key = {static_cast<char16_t>(kind_), static_cast<char16_t>(wordClass)};
  for (const char c : form_.flag) key += static_cast<char16_t>(static_cast<unsigned char>(c));
  if (form_.described) key += selection_;
  key += u'\0';
  key += term;
  if (const std::u16string* form = memo_->Find(key)) return *form;
  std::u16string form = Made(term, wordClass);
  memo_->Keep(std::move(key), form);
  return form;
}

std::u16string Inflection::Made(const std::u16string& term, WordClass wordClass) const {
  const size_t space = term.find(u' ');
  if (space == npos) {
    const bool graded =
        IsGraded(kind_) && (wordClass == WordClass::Adjective || wordClass == WordClass::Adverb);
    const std::u16string lower = LowerCase(term);
    if (!graded || !GradesWithMoreAndMost(lower)) {
      if (std::optional<std::u16string> form = InflectWord(term, wordClass)) {
        return *std::move(form);
      }
    }
    if (graded && !IsIrregular(lower, wordClass) && !IsGradedAlready(term) &&
        dictionary_->Accepts(term)) {
      return (kind_ == FormKind::Comparative ? u"more " : u"most ") + term;
    }
    return term;
  }
  const bool verbPhrase =
      wordClass == WordClass::Verb && !IsGraded(kind_) && kind_ != FormKind::Other;
  const bool twoWordNoun = wordClass == WordClass::Noun && kind_ == FormKind::PluralOrThirdPerson &&
                           term.find(u' ', space + 1) == npos;
  if (verbPhrase) {
    if (auto head = InflectWord(term.substr(0, space), wordClass)) {
      return *head + term.substr(space);
    }
  } else if (twoWordNoun) {
    if (auto head = InflectWord(term.substr(space + 1), wordClass)) {
      return term.substr(0, space + 1) + *head;
    }
  }
  return term;
}

}  // namespace wl::thesaurus
