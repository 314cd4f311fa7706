// A hunspell dictionary of the thesaurus's language: base forms of inflected words
// ("walked" -> "walk", "happier" -> "happy"), and other words put in the same form
// ("travel" -> "traveled"). The dictionary takes tens of milliseconds and several megabytes
// to load, so it is loaded at the first word that needs it, not when the thesaurus opens.
// Not thread-safe: the program asks from its one thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thesaurus/encoding.h"
#include "thesaurus/word_flags.h"

struct Hunhandle;

namespace wl::thesaurus {

// How a word is formed from a base form by one suffix of the dictionary.
struct SuffixForm {
  std::u16string base;  // as the dictionary spells it
  // The suffix's affix flag as the affix file writes it ("D" for "-ed" in Debian's en_US);
  // empty when the dictionary describes the form morphologically instead.
  std::string flag;
  // The analysis carries morphological fields ("po:verb is:past"), which hunspell's own
  // generation needs; dictionaries with nothing but affix flags have none.
  bool described = false;
  // Found by undoing a doubled last letter ("running" = "run" + "n" + "ing"): such forms are
  // words of their own in the dictionary, without a link to their base form.
  bool doubled = false;
};

class Dictionary {
 public:
  Dictionary(std::string affixPath, std::string dictionaryPath);
  ~Dictionary();
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  // Loads the dictionary at the first call. False when it cannot be loaded: every question
  // below then has no answer (the dictionary is an aid: the lookup goes on without it).
  bool Loaded();

  // The word's base forms as the dictionary spells it, the word itself among them when it
  // is a base form too.
  std::vector<std::u16string> Stems(std::u16string_view word);

  // What the dictionary makes of a word.
  struct Reading {
    // The ways the word is one suffix away from a base form other than itself
    // ("displaced": "displace" and "-ed"). Words with several suffixes have none.
    std::vector<SuffixForm> forms;
    // Every base form the dictionary reads in it, the word itself among them when it is a
    // base form too ("unhappier": "happy"), as Stems gives them.
    std::vector<std::u16string> stems;
  };
  Reading Read(std::u16string_view word);
  std::vector<SuffixForm> SuffixForms(std::u16string_view word) { return Read(word).forms; }

  // `word` in the form of `model` by hunspell's morphological generation, only as the
  // dictionary accepts it; nothing for dictionaries without morphological fields.
  std::vector<std::u16string> Generate(std::u16string_view word, std::u16string_view model);

  // `word` with the suffix `flag` by the affix file's rules, checked by analysis: the result
  // is `word` with that suffix as the dictionary knows it. Failing that, the same ending as a
  // word the dictionary lists on its own ("match" -> "matched"), also after the last letter
  // doubled ("stop" -> "stopped").
  std::optional<std::u16string> WithSuffix(std::u16string_view word, std::string_view flag);

  // The dictionary accepts every word of the text.
  bool Accepts(std::u16string_view text);

 private:
  struct SuffixRule {
    std::string flag;
    std::string strip;      // taken off the end of the base form
    std::string append;     // then added
    std::string condition;  // what the base form must end in: "[^aeiou]y"
    bool Fits(std::string_view word) const;
  };
  // How the dictionary reads a word: "displaced" as the prefix "dis" and the suffix "-ed" on
  // the stem "place".
  struct Analysis {
    std::vector<std::string> prefixFlags;
    std::string stem;
    std::vector<std::string> suffixFlags;
    bool described = false;
    bool SameBase(const Analysis& other) const {
      return stem == other.stem && prefixFlags == other.prefixFlags;
    }
  };

  void Load();
  std::vector<Analysis> Analyze(const std::string& word);
  // `word` minus the suffix `flag`, read as `analysis` without it.
  std::optional<std::string> BaseOf(const std::string& word, const Analysis& analysis);
  bool Spells(const std::string& word);
  bool Decode(std::string_view bytes, std::u16string& out) const;
  std::vector<SuffixForm> UndoubledForms(const std::string& word);
  std::optional<std::string> ByRules(const std::string& word, std::string_view flag);
  std::optional<std::string> ByAnalysis(const std::string& word, std::string_view flag);
  bool HasPrefixReading(const std::string& word);
  std::optional<std::string> Listed(const std::string& word, std::string_view flag);
  bool IsListed(const std::string& word);
  std::optional<std::string> Doubled(const std::string& word, std::string_view flag);
  std::optional<std::u16string> Decoded(std::string_view bytes) const;

  std::string affixPath_;
  std::string dictionaryPath_;
  bool tried_ = false;
  Hunhandle* handle_ = nullptr;
  std::optional<Encoding> encoding_;
  std::vector<SuffixRule> suffixRules_;
  std::optional<WordFlags> wordFlags_;  // none when the affix file's flag notation is unknown
};

}  // namespace wl::thesaurus
