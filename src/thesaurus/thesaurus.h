// Looking a word up as a user expects of an office thesaurus: white space and letter case of
// the selection do not matter, an inflected form finds its base form, the meanings that fit
// the form come first, and the synonyms come back in the form and the case pattern of the
// selection ("Walked" offers "Traveled").
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thesaurus/dictionary.h"
#include "thesaurus/english_forms.h"
#include "thesaurus/inflection.h"
#include "thesaurus/thesaurus_file.h"
#include "thesaurus/word_text.h"

namespace wl::thesaurus {

// What the thesaurus knows of one word. Meanings are counted from 0.
class Lookup {
 public:
  const std::u16string& Word() const { return word_; }  // as looked up
  bool Found() const { return !entries_.empty(); }
  int32_t MeaningCount() const { return static_cast<int32_t>(meanings_.size()); }
  std::u16string PartOfSpeech(int32_t meaning) const;
  // The meaning's synonyms in file order: notes stripped, antonyms left out, in the word's
  // form and case pattern, without duplicates and without the word itself.
  std::vector<std::u16string> Synonyms(int32_t meaning) const;
  // Whether the meaning's synonyms are put in the selection's form: a meaning of its base
  // form's entry, of a class that takes the form.
  bool InSelectionsForm(int32_t meaning) const;

 private:
  friend class Thesaurus;
  // Where a meaning comes from: an entry of entries_, its meaning there, and whether its
  // synonyms are put in the selection's form (they are of the base form's entry).
  struct Source {
    size_t entry = 0;
    int32_t index = 0;
    bool inflected = false;
  };

  // Of a base form's entry beside the word's own, only the meanings that take the form.
  void AddMeanings(size_t entry, FormKind kind, bool inflected, bool besideOwn);
  // A meaning without synonyms (only antonyms, or only the word itself) would open an empty
  // menu: those before the first meaning with synonyms go to the end.
  void PutMeaningsWithSynonymsFirst();
  const Source& SourceOf(int32_t meaning) const;
  bool IsOwnForm(const std::u16string& term) const;

  std::shared_ptr<const ThesaurusFile> file_;
  std::u16string word_;
  // The entry found for the word; or the word's own entry and its base form's; or the base
  // form's alone.
  std::vector<RawEntry> entries_;
  std::vector<Source> meanings_;  // in the order shown
  std::optional<Inflection> inflection_;
  CasePattern pattern_ = CasePattern::AsStored;
  std::vector<std::u16string> ownForms_;  // lower case: the word as selected and as found
};

class Thesaurus {
 public:
  // Without a dictionary, only words that are entries themselves are found, and synonyms
  // stay as the thesaurus has them. `english` for an English thesaurus: irregular forms, and
  // English spelling to check the dictionary's analyses by.
  Thesaurus(std::shared_ptr<const ThesaurusFile> file, std::shared_ptr<Dictionary> dictionary,
            std::shared_ptr<const EnglishForms> english = nullptr);

  // Throws wl::Failure when the files are damaged where the lookup reads them. Files that
  // were replaced or rewritten since the last lookup are opened again first.
  Lookup LookUp(std::u16string_view selection) const;

 private:
  // A way the selection may be a form of another word.
  struct Analysis {
    SuffixForm form;
    FormKind kind = FormKind::Other;
    WordClass wordClass = WordClass::Unknown;  // known for irregular forms only
    bool irregular = false;
    bool byRule = false;  // by English rules where the dictionary had no analysis
  };
  struct BaseForm {
    RawEntry entry;
    Analysis analysis;
  };

  std::optional<RawEntry> FindAnySpelling(const std::u16string& word) const;
  // `misspelled` receives the bases of the dictionary's analyses that English spelling
  // rejects.
  std::vector<Analysis> Analyses(const std::u16string& lowerCaseWord, std::vector<SuffixForm> forms,
                                 bool isEntry, std::vector<std::u16string>& misspelled) const;
  std::optional<BaseForm> FindBaseForm(std::vector<Analysis> analyses) const;
  bool Fits(const RawEntry& entry, const Analysis& analysis) const;
  std::optional<RawEntry> FindStem(const std::u16string& word,
                                   const std::vector<std::u16string>& stemsOfLowerCase,
                                   const std::vector<std::u16string>& misspelled) const;

  // Replaced by a lookup when the files change on disk; lookups made before keep theirs.
  mutable std::shared_ptr<const ThesaurusFile> file_;
  std::shared_ptr<Dictionary> dictionary_;
  std::shared_ptr<const EnglishForms> english_;
  std::shared_ptr<FormMemo> forms_ = std::make_shared<FormMemo>();
};

}  // namespace wl::thesaurus
