#include "popup/synonym_menu.h"

#include <algorithm>

#include "platform/failure.h"
#include "platform/text.h"

namespace wl {
namespace {

constexpr size_t kHeaderLength = 30;  // UTF-16 code units of the selection shown
// After the selection when the chosen synonym goes onto the clipboard (a terminal's text).
constexpr char16_t kToClipboardNote[] = u" (to the clipboard)";

// The first kHeaderLength units, one fewer when the cut would split a surrogate pair.
std::u16string HeaderCut(const std::u16string& text) {
  size_t length = kHeaderLength;
  if (IsHighSurrogate(text[length - 1])) --length;
  return text.substr(0, length);
}

}  // namespace

SynonymMenu::SynonymMenu(PopupMenus& menus, word::Session& word, CommandHandler& commands,
                         FailureSink& failures)
    : menus_(menus), word_(word), commands_(commands), failures_(failures) {}

void SynonymMenu::SetHeader(const std::u16string& selection, PasteBy destination) {
  headerEnabled_ = !selection.empty();
  headerNote_.clear();
  if (selection.empty()) {
    header_ = u"(No text selected)";
    return;
  }
  if (selection.size() <= kHeaderLength) {
    header_ = u"'" + EscapeAmpersands(selection) + u"'";
  } else {
    header_ = u"'" + EscapeAmpersands(HeaderCut(selection)) + u"...'";
  }
  if (destination == PasteBy::Clipboard) headerNote_ = kToClipboardNote;
}

// The old synonyms go first, so a failing lookup leaves none behind. The list's elements 1 to
// its upper bound are shown, cut at kMaxSynonymItems; elements below index 1 never are.
void SynonymMenu::LoadSynonyms(const std::u16string& word) {
  synonyms_.clear();
  language_.clear();
  if (word.size() > kLongestLookup) return;
  const word::TextArray list = word_.FirstMeaningSynonyms(word, &language_);
  const int32_t last = std::min<int32_t>(list.UpperBound(), kMaxSynonymItems);
  for (int32_t i = std::max<int32_t>(1, list.lowerBound); i <= last; ++i) {
    synonyms_.push_back(list.At(i));
  }
}

Menu SynonymMenu::Items() const {
  const std::u16string language = language_.empty() ? u"" : u" (" + EscapeAmpersands(language_) + u")";
  Menu menu{{.caption = header_ + language + headerNote_, .enabled = headerEnabled_},
            MenuItem::Separator()};
  for (size_t i = 0; i < synonyms_.size(); ++i) {
    menu.push_back({.caption = EscapeAmpersands(synonyms_[i]),
                    .command = Command::PasteSynonym,
                    .index = static_cast<int>(i + 1)});
  }
  menu.push_back({.caption = u"&Thesaurus...", .command = Command::ThesaurusOnSelection});
  menu.push_back(MenuItem::Separator());
  menu.push_back({.caption = u"&Cancel"});
  menu.push_back({.caption = u"E&xit Wordlark", .command = Command::Exit});
  return menu;
}

void SynonymMenu::Open(const std::u16string& word) {
  failures_.Guard([&] { LoadSynonyms(word); });
  if (auto choice = menus_.Popup(Items())) commands_.Execute(*choice);
}

const std::u16string& SynonymMenu::Synonym(int index) const {
  if (index < 1 || index > static_cast<int>(synonyms_.size())) {
    throw Failure(u"There is no synonym " + Utf16(std::to_string(index)) + u" in the menu");
  }
  return synonyms_[static_cast<size_t>(index - 1)];
}

}  // namespace wl
