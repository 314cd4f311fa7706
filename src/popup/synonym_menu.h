// The synonym menu: the selection as its header (with the language of the synonyms when they
// come from another language's thesaurus), the synonyms of its first meaning, then
// "&Thesaurus...", "&Cancel" and "E&xit Wordlark".
#pragma once

#include <string>
#include <vector>

#include "app/command_handler.h"
#include "app/failure_sink.h"
#include "platform/menu.h"
#include "popup/terminals.h"
#include "word/word_session.h"

namespace wl {

// The most synonym items the menu shows.
inline constexpr int kMaxSynonymItems = 32766;
// The longest selection that is looked up. No thesaurus word comes near it (the longest
// English entry has 71 units): a longer selection has no synonyms, and a megabyte of it is not
// worked through for none.
inline constexpr size_t kLongestLookup = 256;

class SynonymMenu {
 public:
  SynonymMenu(PopupMenus& menus, word::Session& word, CommandHandler& commands,
              FailureSink& failures);

  // The selection, and where the chosen synonym goes when that is not over it.
  void SetHeader(const std::u16string& selection, PasteBy destination);
  // Looks the word up, pops the menu up at the pointer and carries out the choice. A failing
  // lookup is reported and the menu still opens, without synonyms.
  void Open(const std::u16string& word);
  const std::u16string& Synonym(int index) const;  // throws Failure for an unknown index

  Menu Items() const;  // the menu as it stands

 private:
  void LoadSynonyms(const std::u16string& word);

  PopupMenus& menus_;
  word::Session& word_;
  CommandHandler& commands_;
  FailureSink& failures_;
  std::u16string header_ = u"(No text selected)";
  std::u16string headerNote_;  // after the language: where the synonym goes
  std::u16string language_;    // of the synonyms, when not the user's
  bool headerEnabled_ = false;
  std::vector<std::u16string> synonyms_;  // the synonym of item i is element i - 1
};

}  // namespace wl
