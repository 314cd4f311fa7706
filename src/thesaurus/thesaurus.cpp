#include "thesaurus/thesaurus.h"

#include <algorithm>
#include <unordered_set>

namespace wl::thesaurus {
namespace {

// Beyond this many synonyms, duplicates are found by hashing instead of by scanning.
constexpr size_t kScanLimit = 32;

bool Contains(const std::vector<std::u16string>& list, const std::u16string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

std::u16string Lookup::PartOfSpeech(int32_t meaning) const {
  return entry_ ? file_->ReadMeaning(*entry_, meaning).partOfSpeech : std::u16string();
}

// Case mapping keeps the length, so only a term of the same length can be the word itself.
bool Lookup::IsOwnForm(const std::u16string& term) const {
  for (const std::u16string& own : ownForms_) {
    if (own.size() == term.size() && LowerCase(term) == own) return true;
  }
  return false;
}

std::vector<std::u16string> Lookup::Synonyms(int32_t meaning) const {
  if (!entry_) return {};
  Meaning raw = file_->ReadMeaning(*entry_, meaning);
  std::vector<std::u16string> synonyms;
  synonyms.reserve(raw.terms.size());
  std::unordered_set<std::u16string> seen;
  for (std::u16string& term : raw.terms) {
    if (IsOwnForm(term)) continue;
    std::u16string synonym =
        pattern_ == CasePattern::AsStored ? std::move(term) : InPattern(term, pattern_);
    if (raw.terms.size() <= kScanLimit ? Contains(synonyms, synonym)
                                       : !seen.insert(synonym).second) {
      continue;
    }
    synonyms.push_back(std::move(synonym));
  }
  return synonyms;
}

Thesaurus::Thesaurus(std::shared_ptr<const ThesaurusFile> file, std::unique_ptr<Stemmer> stemmer)
    : file_(std::move(file)), stemmer_(std::move(stemmer)) {}

// The index spells most entries in lower case, proper nouns and some languages' nouns
// capitalized: try the word as selected, then in lower case, then capitalized.
std::optional<RawEntry> Thesaurus::FindAnySpelling(const std::u16string& word) const {
  if (auto entry = file_->Find(word)) return entry;
  const std::u16string lower = LowerCase(word);
  if (lower != word) {
    if (auto entry = file_->Find(lower)) return entry;
  }
  const std::u16string capitalized = InPattern(lower, CasePattern::Capitalized);
  if (capitalized != word && capitalized != lower) return file_->Find(capitalized);
  return std::nullopt;
}

Lookup Thesaurus::LookUp(std::u16string_view selection) const {
  Lookup lookup;
  lookup.file_ = file_;
  lookup.word_ = CollapseWhiteSpace(selection);
  if (lookup.word_.empty()) return lookup;

  lookup.entry_ = FindAnySpelling(lookup.word_);
  if (!lookup.entry_ && stemmer_) {
    // Lower case first: the dictionary answers it fastest, and most words need nothing else.
    const std::u16string lower = LowerCase(lookup.word_);
    std::vector<std::u16string> stems = stemmer_->Stems(lower);
    if (stems.empty() && lower != lookup.word_) stems = stemmer_->Stems(lookup.word_);
    for (const std::u16string& stem : stems) {
      if ((lookup.entry_ = FindAnySpelling(stem))) break;
    }
  }
  if (!lookup.entry_) return lookup;

  lookup.pattern_ = PatternOf(lookup.word_);
  lookup.ownForms_ = {LowerCase(lookup.word_)};
  const std::u16string entryWord = LowerCase(file_->WordOf(*lookup.entry_));
  if (entryWord != lookup.ownForms_.front()) lookup.ownForms_.push_back(entryWord);
  return lookup;
}

}  // namespace wl::thesaurus
