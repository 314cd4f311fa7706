// Looking a word up as a user expects of an office thesaurus: white space and letter case of
// the selection do not matter, an inflected form finds its base form, and the synonyms come
// back in the case pattern of the selection.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "thesaurus/stemmer.h"
#include "thesaurus/thesaurus_file.h"
#include "thesaurus/word_text.h"

namespace wl::thesaurus {

// What the thesaurus knows of one word. Meanings are counted from 0.
class Lookup {
 public:
  const std::u16string& Word() const { return word_; }  // as looked up
  bool Found() const { return entry_.has_value(); }
  int32_t MeaningCount() const { return entry_ ? entry_->meaningCount : 0; }
  std::u16string PartOfSpeech(int32_t meaning) const;
  // The meaning's synonyms in file order: notes stripped, antonyms left out, in the word's
  // case pattern, without duplicates and without the word itself.
  std::vector<std::u16string> Synonyms(int32_t meaning) const;

 private:
  friend class Thesaurus;
  bool IsOwnForm(const std::u16string& term) const;

  std::shared_ptr<const ThesaurusFile> file_;
  std::u16string word_;
  std::optional<RawEntry> entry_;
  CasePattern pattern_ = CasePattern::AsStored;
  std::vector<std::u16string> ownForms_;  // lower case: the word as selected and as found
};

class Thesaurus {
 public:
  // Without a stemmer, only words that are entries themselves are found.
  Thesaurus(std::shared_ptr<const ThesaurusFile> file, std::unique_ptr<Stemmer> stemmer);

  // Throws wl::Failure when the files are damaged where the lookup reads them.
  Lookup LookUp(std::u16string_view selection) const;

 private:
  std::optional<RawEntry> FindAnySpelling(const std::u16string& word) const;

  std::shared_ptr<const ThesaurusFile> file_;
  std::unique_ptr<Stemmer> stemmer_;
};

}  // namespace wl::thesaurus
