// English inflection that a dictionary's affix flags do not give. Irregular forms both ways:
// "went" is a past tense of "go", and "go" in the past is "went". And English spelling's
// regular rules ("hope" -> "hoped", "hop" -> "hopped", "cry" -> "cried"), which check the
// speller's analyses ("hoped" is no form of "hop") and make forms its flags leave out
// ("dwellings").
//
// The analyses of irregular forms come from WordNet's exception lists (verb.exc, noun.exc,
// adj.exc, adv.exc: "form base [base...]" a line), as Debian's wordnet-base installs them, and
// from the irregular verbs built in (irregular_verbs.cpp), which also tell a past tense from a
// past participle ("went", "gone") and make the forms.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "thesaurus/inflection.h"

namespace wl::thesaurus {

// What an irregular form is: the form `kind` of `base`, a word of `wordClass`.
struct IrregularReading {
  std::u16string base;
  FormKind kind;
  WordClass wordClass;
  bool operator==(const IrregularReading&) const = default;
};

class EnglishForms {
 public:
  // The lists are read from `exceptionFolder` at the first question; a list missing or
  // unreadable there is left out, the built-in verbs stay. An empty folder: the verbs alone.
  explicit EnglishForms(std::string exceptionFolder = {});

  // The ways a lower-case word is an irregular form, verbs first, in the lists' order.
  std::vector<IrregularReading> Readings(std::u16string_view lowerCaseForm) const;

  // The irregular form of a lower-case base ("go", PastTense: "went"); nullopt when it is
  // regular or unknown.
  std::optional<std::u16string> Form(std::u16string_view lowerCaseBase, FormKind kind,
                                     WordClass wordClass) const;

  // Whether the lists were found: without them only the verbs built in are known.
  bool HasExceptionLists() const;

 private:
  struct FormKey {
    std::u16string base;
    FormKind kind;
    WordClass wordClass;
    bool operator==(const FormKey&) const = default;
  };
  struct FormKeyHash {
    size_t operator()(const FormKey& key) const;
  };

  void Load() const;
  void AddVerbs() const;
  void AddList(const std::string& path, WordClass wordClass) const;
  void AddReading(std::u16string form, IrregularReading reading) const;
  void AddForm(FormKey key, std::u16string form) const;

  std::string folder_;
  mutable bool loaded_ = false;
  mutable bool listsFound_ = false;
  mutable std::unordered_map<std::u16string, std::vector<IrregularReading>> readings_;
  mutable std::unordered_map<FormKey, std::u16string, FormKeyHash> forms_;
};

// The forms English spelling makes of a lower-case base by the rules, most likely first: one
// for most words, both where the rules cannot tell ("visited", "admitted": stress decides).
// Empty for FormKind::Other and for words in letters other than English ones.
std::vector<std::u16string> RegularForms(std::u16string_view lowerCaseBase, FormKind kind);

// The ways English spelling's rules make a lower-case word from another: "hoped" from "hope",
// "rivers" from "river", "women" from "woman", "running" from "run". Each is checked by
// making the word again ("hoped" is not "hop" + "ed"), not by knowing the base.
struct RegularBase {
  std::u16string base;
  FormKind kind;
  bool operator==(const RegularBase&) const = default;
};
std::vector<RegularBase> RegularBases(std::u16string_view lowerCaseWord);

// Whether English spelling makes `lowerCaseForm` from `lowerCaseBase` by the rules for `kind`.
bool SpellsAsRegularForm(std::u16string_view lowerCaseForm, std::u16string_view lowerCaseBase,
                         FormKind kind);

// The built-in irregular verbs: "base past participle", a verb a line, variants after the
// first separated by "/" (the first one is what generation gives).
extern const char kIrregularVerbs[];

}  // namespace wl::thesaurus
