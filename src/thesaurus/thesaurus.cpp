#include "thesaurus/thesaurus.h"

#include <algorithm>
#include <unordered_set>

#include "platform/failure.h"

namespace wl::thesaurus {
namespace {

// Beyond this many synonyms, duplicates are found by hashing instead of by scanning.
constexpr size_t kScanLimit = 32;

bool Contains(const std::vector<std::u16string>& list, const std::u16string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

const Lookup::Source& Lookup::SourceOf(int32_t meaning) const {
  if (meaning < 0 || meaning >= MeaningCount()) {
    throw Failure(u"The requested member of the collection does not exist.");
  }
  return meanings_[static_cast<size_t>(meaning)];
}

std::u16string Lookup::PartOfSpeech(int32_t meaning) const {
  const Source& source = SourceOf(meaning);
  return file_->ReadMeaning(entries_[source.entry], source.index).partOfSpeech;
}

// Case mapping keeps the length, so only a term of the same length can be the word itself.
bool Lookup::IsOwnForm(const std::u16string& term) const {
  for (const std::u16string& own : ownForms_) {
    if (own.size() == term.size() && LowerCase(term) == own) return true;
  }
  return false;
}

std::vector<std::u16string> Lookup::Synonyms(int32_t meaning) const {
  const Source& source = SourceOf(meaning);
  Meaning raw = file_->ReadMeaning(entries_[source.entry], source.index);
  const bool inflected = source.inflected && inflection_;
  const WordClass wordClass = inflected ? ClassOf(raw.partOfSpeech) : WordClass::Unknown;
  std::vector<std::u16string> synonyms;
  synonyms.reserve(raw.terms.size());
  std::unordered_set<std::u16string> seen;
  for (std::u16string& term : raw.terms) {
    if (IsOwnForm(term)) continue;
    if (inflected) {
      term = inflection_->Apply(term, wordClass);
      if (IsOwnForm(term)) continue;
    }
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

// The entry's meanings, those the form implies first; of a base form's entry beside the
// word's own, only those whose synonyms take the form ("running" adds "run" as a verb).
void Lookup::AddMeanings(size_t entry, FormKind kind, bool inflected) {
  const RawEntry& raw = entries_[entry];
  if (kind == FormKind::Other) {
    for (int32_t i = 0; i < raw.meaningCount; ++i) meanings_.push_back({entry, i, inflected});
    return;
  }
  const bool besideOwn = inflected && entry > 0;
  std::vector<WordClass> classes;
  for (std::string_view label : file_->PartsOfSpeech(raw)) classes.push_back(ClassOf(label));
  const std::vector<int> ranks = Ranks(kind, classes);
  std::vector<std::pair<int, int32_t>> ranked;
  for (size_t i = 0; i < classes.size(); ++i) {
    if (!besideOwn || TakesForm(kind, classes[i])) {
      ranked.emplace_back(ranks[i], static_cast<int32_t>(i));
    }
  }
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [rank, i] : ranked) meanings_.push_back({entry, i, inflected});
}

Thesaurus::Thesaurus(std::shared_ptr<const ThesaurusFile> file,
                     std::shared_ptr<Dictionary> dictionary)
    : file_(std::move(file)), dictionary_(std::move(dictionary)) {}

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

// A base form one suffix away that the thesaurus has. Beside the word's own entry only for
// the inflections whose sense is known ("running" but not "happiness"), and a doubled letter
// only for verbs: "bitter" is no comparative of "bit".
std::optional<Thesaurus::BaseForm> Thesaurus::FindBaseForm(const std::u16string& lower,
                                                           std::vector<SuffixForm> forms,
                                                           bool isEntry) const {
  for (SuffixForm& form : forms) {
    if (isEntry) {
      const FormKind kind = KindOf(lower, LowerCase(form.base));
      if (kind == FormKind::Other) continue;
      if (form.doubled && kind != FormKind::PastTense && kind != FormKind::Progressive) continue;
    }
    if (auto entry = FindAnySpelling(form.base))
      return BaseForm{std::move(*entry), std::move(form)};
  }
  return std::nullopt;
}

// Any base form the dictionary knows ("unhappier" -> "happy"), for a word the thesaurus has
// no other way to find; the word as selected when its lower case has none (a proper noun).
std::optional<RawEntry> Thesaurus::FindStem(const std::u16string& word,
                                            const std::vector<std::u16string>& stems) const {
  for (const std::u16string& stem :
       stems.empty() && LowerCase(word) != word ? dictionary_->Stems(word) : stems) {
    if (auto entry = FindAnySpelling(stem)) return entry;
  }
  return std::nullopt;
}

Lookup Thesaurus::LookUp(std::u16string_view selection) const {
  if (file_->Changed()) file_ = ThesaurusFile::Open(file_->DataPath());
  Lookup lookup;
  lookup.file_ = file_;
  lookup.word_ = CollapseWhiteSpace(selection);
  if (lookup.word_.empty()) return lookup;
  const std::u16string lower = LowerCase(lookup.word_);

  std::optional<RawEntry> own = FindAnySpelling(lookup.word_);
  std::optional<BaseForm> base;
  if (dictionary_ && (!own || MayBeInflected(lower))) {
    // Lower case first: the dictionary answers it fastest, and most words need nothing else.
    Dictionary::Reading reading = dictionary_->Read(lower);
    base = FindBaseForm(lower, std::move(reading.forms), own.has_value());
    if (!own && !base) own = FindStem(lookup.word_, reading.stems);
  }
  if (!own && !base) return lookup;

  FormKind kind = FormKind::Other;
  if (base) {
    lookup.inflection_.emplace(dictionary_, lower, std::move(base->form), forms_);
    kind = lookup.inflection_->Kind();
  }
  if (own) {
    lookup.entries_.push_back(std::move(*own));
    lookup.AddMeanings(0, kind, false);
  }
  if (base) {
    lookup.entries_.push_back(std::move(base->entry));
    lookup.AddMeanings(lookup.entries_.size() - 1, kind, true);
  }

  lookup.pattern_ = PatternOf(lookup.word_);
  lookup.ownForms_ = {lower};
  for (const RawEntry& entry : lookup.entries_) {
    std::u16string entryWord = LowerCase(file_->WordOf(entry));
    if (!Contains(lookup.ownForms_, entryWord)) lookup.ownForms_.push_back(std::move(entryWord));
  }
  return lookup;
}

}  // namespace wl::thesaurus
