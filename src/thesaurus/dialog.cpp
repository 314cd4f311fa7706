#include "thesaurus/dialog.h"

#include "platform/failure.h"

namespace wl::thesaurus {
namespace {

std::u16string MeaningLine(const Lookup& lookup, int32_t meaning) {
  const std::vector<std::u16string> synonyms = lookup.Synonyms(meaning);
  const std::u16string partOfSpeech = lookup.PartOfSpeech(meaning);
  if (synonyms.empty()) return partOfSpeech;
  if (partOfSpeech.empty()) return synonyms.front();
  return synonyms.front() + u" " + partOfSpeech;
}

}  // namespace

DialogModel::DialogModel(std::shared_ptr<const Thesaurus> thesaurus, std::u16string text)
    : thesaurus_(std::move(thesaurus)) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsWhiteSpace(text[begin])) ++begin;
  while (end > begin && IsWhiteSpace(text[end - 1])) --end;
  leadingSpace_ = text.substr(0, begin);
  trailingSpace_ = text.substr(end);
  Show(thesaurus_->LookUp(text));
}

void DialogModel::Show(Lookup lookup) {
  std::vector<std::u16string> meanings;
  for (int32_t i = 0; i < lookup.MeaningCount(); ++i) meanings.push_back(MeaningLine(lookup, i));
  lookup_ = std::move(lookup);
  meanings_ = std::move(meanings);
  selectedMeaning_ = -1;
  synonyms_.clear();
  selectedSynonym_ = -1;
  replaceWith_ = lookup_.Word();
  if (!meanings_.empty()) SelectMeaning(0);
}

void DialogModel::SelectMeaning(int index) {
  if (index < 0 || index >= static_cast<int>(meanings_.size())) return;
  try {
    std::vector<std::u16string> synonyms = lookup_.Synonyms(index);
    synonyms_ = std::move(synonyms);
    selectedMeaning_ = index;
    problem_.clear();
  } catch (const Failure& failure) {
    problem_ = failure.Description();
    return;
  }
  selectedSynonym_ = -1;
  if (!synonyms_.empty()) SelectSynonym(0);
}

void DialogModel::SelectSynonym(int index) {
  if (index < 0 || index >= static_cast<int>(synonyms_.size())) return;
  selectedSynonym_ = index;
  replaceWith_ = synonyms_[index];
}

void DialogModel::EditReplaceWith(std::u16string text) {
  replaceWith_ = std::move(text);
  selectedSynonym_ = -1;
  for (size_t i = 0; i < synonyms_.size(); ++i) {
    if (synonyms_[i] == replaceWith_) selectedSynonym_ = static_cast<int>(i);
  }
}

void DialogModel::LookUp() {
  try {
    Lookup lookup = thesaurus_->LookUp(replaceWith_);
    problem_.clear();
    Show(std::move(lookup));
  } catch (const Failure& failure) {
    problem_ = failure.Description();
  }
}

void DialogModel::Replace() {
  if (!open_) return;
  open_ = false;
  replaced_ = true;
}

void DialogModel::Cancel() {
  open_ = false;
}  // after Replace, too late to change

std::optional<std::u16string> DialogModel::Replacement() const {
  if (!replaced_) return std::nullopt;
  return leadingSpace_ + replaceWith_ + trailingSpace_;
}

}  // namespace wl::thesaurus
