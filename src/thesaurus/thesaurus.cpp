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

bool Lookup::InSelectionsForm(int32_t meaning) const {
  const Source& source = SourceOf(meaning);
  return source.inflected && inflection_ &&
         TakesForm(inflection_->Kind(), ClassOf(PartOfSpeech(meaning)));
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
void Lookup::AddMeanings(size_t entry, FormKind kind, bool inflected, bool besideOwn) {
  const RawEntry& raw = entries_[entry];
  if (kind == FormKind::Other) {
    for (int32_t i = 0; i < raw.meaningCount; ++i) meanings_.push_back({entry, i, inflected});
    return;
  }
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

void Lookup::PutMeaningsWithSynonymsFirst() {
  size_t first = 0;
  while (first < meanings_.size() && Synonyms(static_cast<int32_t>(first)).empty()) ++first;
  if (first == meanings_.size()) return;
  std::rotate(meanings_.begin(), meanings_.begin() + static_cast<std::ptrdiff_t>(first),
              meanings_.end());
}

Thesaurus::Thesaurus(std::shared_ptr<const ThesaurusFile> file,
                     std::shared_ptr<Dictionary> dictionary,
                     std::shared_ptr<const EnglishForms> english)
    : file_(std::move(file)), dictionary_(std::move(dictionary)), english_(std::move(english)) {}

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

// The ways the word may be a form of another: irregular forms first (the tables know them
// for certain), then the dictionary's suffixes. Beside the word's own entry a suffix counts
// only for the inflections whose sense is known ("running" but not "happiness"), and a
// doubled letter only for verbs: "bitter" is no comparative of "bit". In English a suffix
// counts only where English spelling makes the word from the base again: "hoped" is "hope" +
// "d", although the dictionary also reads "hop" + "ed".
std::vector<Thesaurus::Analysis> Thesaurus::Analyses(
    const std::u16string& lower, std::vector<SuffixForm> forms, bool isEntry,
    std::vector<std::u16string>& misspelled) const {
  std::vector<Analysis> analyses;
  if (english_) {
    for (IrregularReading& reading : english_->Readings(lower)) {
      analyses.push_back({{std::move(reading.base)}, reading.kind, reading.wordClass, true});
    }
  }
  for (SuffixForm& form : forms) {
    const std::u16string base = LowerCase(form.base);
    const FormKind kind = KindOf(lower, base);
    if (isEntry) {
      if (kind == FormKind::Other) continue;
      if (form.doubled && kind != FormKind::PastTense && kind != FormKind::Progressive) continue;
    }
    if (english_ && kind != FormKind::Other && !form.described &&
        !SpellsAsRegularForm(lower, base, kind)) {
      misspelled.push_back(base);
      continue;
    }
    analyses.push_back({std::move(form), kind, WordClass::Unknown, false});
  }
  if (english_ && (!isEntry || MayBeInflected(lower))) {
    for (RegularBase& regular : RegularBases(lower)) {
      const bool known = std::any_of(analyses.begin(), analyses.end(), [&](const Analysis& a) {
        return LowerCase(a.form.base) == regular.base && a.kind == regular.kind;
      });
      // Beside an entry, a doubled letter only for verbs, as above.
      const bool doubled = regular.base.size() + 2 < lower.size() &&
                           lower[regular.base.size()] == regular.base.back();
      if (known || (isEntry && doubled && regular.kind != FormKind::PastTense &&
                    regular.kind != FormKind::Progressive)) {
        continue;
      }
      analyses.push_back(
          {{std::move(regular.base)}, regular.kind, WordClass::Unknown, false, true});
    }
  }
  return analyses;
}

// Whether the entry has a meaning of the class the form is of: "has" is no plural of the
// interjection "ha".
bool Thesaurus::Fits(const RawEntry& entry, const Analysis& analysis) const {
  for (std::string_view label : file_->PartsOfSpeech(entry)) {
    const WordClass wordClass = ClassOf(label);
    if (wordClass == WordClass::Unknown) return true;  // a thesaurus without English labels
    if (analysis.irregular ? wordClass == analysis.wordClass
                           : Ranks(analysis.kind, {wordClass}).front() < 2) {
      return true;
    }
  }
  return false;
}

// The first analysis whose base the thesaurus has with a meaning of the fitting class; else
// the first whose base it has at all, unless only English rules read it so.
std::optional<Thesaurus::BaseForm> Thesaurus::FindBaseForm(std::vector<Analysis> analyses) const {
  std::optional<BaseForm> unfitting;
  for (Analysis& analysis : analyses) {
    std::optional<RawEntry> entry = FindAnySpelling(analysis.form.base);
    if (!entry) continue;
    if (analysis.kind == FormKind::Other || Fits(*entry, analysis)) {
      return BaseForm{std::move(*entry), std::move(analysis)};
    }
    if (!unfitting && !analysis.byRule)
      unfitting = BaseForm{std::move(*entry), std::move(analysis)};
  }
  return unfitting;
}

// Any base form the dictionary knows ("unhappier" -> "happy"), for a word the thesaurus has
// no other way to find; the word as selected when its lower case has none (a proper noun).
// Not one that English spelling rejected: "hoped" offers nothing of "hop".
std::optional<RawEntry> Thesaurus::FindStem(const std::u16string& word,
                                            const std::vector<std::u16string>& stems,
                                            const std::vector<std::u16string>& misspelled) const {
  for (const std::u16string& stem :
       stems.empty() && LowerCase(word) != word ? dictionary_->Stems(word) : stems) {
    if (Contains(misspelled, LowerCase(stem))) continue;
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
  Dictionary::Reading reading;
  if (dictionary_ && (!own || MayBeInflected(lower))) {
    // Lower case first: the dictionary answers it fastest, and most words need nothing else.
    reading = dictionary_->Read(lower);
  }
  // Forms are made with the dictionary: without one only entries are found.
  std::vector<std::u16string> misspelled;
  if (dictionary_) {
    base = FindBaseForm(Analyses(lower, std::move(reading.forms), own.has_value(), misspelled));
    if (!own && !base) own = FindStem(lookup.word_, reading.stems, misspelled);
  }
  if (!own && !base) return lookup;

  FormKind kind = FormKind::Other;
  if (base) {
    const Analysis& analysis = base->analysis;
    lookup.inflection_.emplace(dictionary_, lower, analysis.form, analysis.kind, english_, forms_);
    kind = lookup.inflection_->Kind();
  }
  // A word that is an entry and also a form of another ("thought", "spoke", "better") offers
  // both. The base form's reading comes first for irregular verbs and grades: in running text
  // an irregular past is mostly the verb, and an entry such as "spoke" or "better" is there
  // for a sense of its own that the form rarely means. The entry's own meanings come first
  // for plurals ("data", "glasses") and for regular forms, which an English thesaurus lists
  // for a sense of their own ("running", "tired").
  const bool baseFirst = base && own && base->analysis.irregular &&
                         kind != FormKind::PluralOrThirdPerson && kind != FormKind::Progressive;
  if (own) lookup.entries_.push_back(std::move(*own));
  if (base) lookup.entries_.push_back(std::move(base->entry));
  const size_t ownEntry = 0;
  const size_t baseEntry = lookup.entries_.size() - 1;
  if (baseFirst) {
    lookup.AddMeanings(baseEntry, kind, true, true);
    lookup.AddMeanings(ownEntry, kind, false, false);
  } else {
    if (own) lookup.AddMeanings(ownEntry, kind, false, false);
    if (base) lookup.AddMeanings(baseEntry, kind, true, own.has_value());
  }

  lookup.pattern_ = PatternOf(lookup.word_);
  lookup.ownForms_ = {lower};
  for (const RawEntry& entry : lookup.entries_) {
    std::u16string entryWord = LowerCase(file_->WordOf(entry));
    if (!Contains(lookup.ownForms_, entryWord)) lookup.ownForms_.push_back(std::move(entryWord));
  }
  lookup.PutMeaningsWithSynonymsFirst();
  return lookup;
}

}  // namespace wl::thesaurus
