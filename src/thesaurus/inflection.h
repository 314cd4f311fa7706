// Synonyms in the selection's own form: "walked" offers "traveled, moved", not "travel,
// move". The form is the suffix that the dictionary finds between the selection and its base
// form; the same suffix goes onto each synonym where the dictionary knows the result. What a
// form says about the sense (a past tense is a verb) follows the English thesauri's labels
// "(verb)", "(noun)", "(adj)" and "(adv)"; meanings labelled otherwise keep the file's order.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "thesaurus/dictionary.h"

namespace wl::thesaurus {

enum class WordClass { Noun, Verb, Adjective, Adverb, Unknown };

// The class an English thesaurus's label names ("(verb)"); Unknown for any other label.
WordClass ClassOf(std::string_view label);
WordClass ClassOf(std::u16string_view label);

// What English inflection a form is, told by what it adds to its base form (both in lower
// case): "walked"/"walk" and "cried"/"cry" are past tenses, "running"/"run" a progressive.
enum class FormKind {
  Other,  // not one of the inflections below, or not English
  PastTense,
  PastParticiple,  // told apart from the past tense only by irregular verbs ("gone")
  Progressive,
  PluralOrThirdPerson,
  Comparative,
  Superlative,
};
FormKind KindOf(std::u16string_view form, std::u16string_view base);

// Whether a word may be one of those inflections at all ("-ed", "-ing", "-s", "-er",
// "-est"): an entry of its own needs no analysis otherwise.
bool MayBeInflected(std::u16string_view lowerCaseWord);

// Where each meaning of an entry, given by its class, comes for a form of this kind: 0 for
// the class the form implies most ("(verb)" for a past tense), 1 for the next ("(adj)"), 2
// for the rest. An "-s" form may be a plural or a third person: of nouns and verbs, the class
// with more meanings in the entry comes first ("houses", but "says").
std::vector<int> Ranks(FormKind kind, const std::vector<WordClass>& classes);

// Whether synonyms in meanings of this class take the selection's form: a past tense
// re-inflects the verbs, not the adjectives ("clean (adj)" has no past tense).
bool TakesForm(FormKind kind, WordClass wordClass);

// Forms already made, for the lookups after: the dialog reads every meaning, the menu and the
// dialog look the same word up, and the same synonyms come up again and again. A form costs
// the dictionary several microseconds to make and check. Emptied when full; not thread-safe,
// like the dictionary.
class FormMemo {
 public:
  const std::u16string* Find(const std::u16string& key) const;
  void Keep(std::u16string key, std::u16string form);

 private:
  static constexpr size_t kMost = 4096;
  std::unordered_map<std::u16string, std::u16string> forms_;
};

class EnglishForms;

class Inflection {
 public:
  // `selection` in lower case, a form of `form.base`. Without a memo every form is made anew.
  Inflection(std::shared_ptr<Dictionary> dictionary, std::u16string selection, SuffixForm form,
             std::shared_ptr<FormMemo> memo = nullptr);
  // The same for an English thesaurus: irregular forms, and English rules where the
  // dictionary's flags give no form. `kind` where the selection's spelling does not tell it
  // ("went" of "go").
  Inflection(std::shared_ptr<Dictionary> dictionary, std::u16string selection, SuffixForm form,
             std::optional<FormKind> kind, std::shared_ptr<const EnglishForms> english,
             std::shared_ptr<FormMemo> memo = nullptr);

  FormKind Kind() const { return kind_; }

  // A synonym from a meaning of the class, in the selection's form; as it is where the
  // dictionary cannot form it. A phrase changes its head word only: the first word of a verb
  // ("walk around" -> "walked around"), the last of a two-word noun ("coffee shops"). An
  // adjective or adverb longer than English grades by suffix, or one the dictionary has no
  // "-er" or "-est" for, gets "more" or "most" ("more cheerful").
  std::u16string Apply(const std::u16string& term, WordClass wordClass) const;

 private:
  std::u16string Made(const std::u16string& term, WordClass wordClass) const;
  std::optional<std::u16string> InflectWord(const std::u16string& word, WordClass wordClass) const;
  bool IsIrregular(std::u16string_view lowerCaseWord, WordClass wordClass) const;
  bool IsGradedAlready(const std::u16string& term) const;

  std::optional<std::u16string> EnglishForm(const std::u16string& word,
                                            WordClass wordClass, bool irregularOnly) const;

  std::shared_ptr<Dictionary> dictionary_;
  std::u16string selection_;
  SuffixForm form_;
  FormKind kind_;
  std::shared_ptr<const EnglishForms> english_;
  std::shared_ptr<FormMemo> memo_;
};

}  // namespace wl::thesaurus
