// The fake word processor behind automation::CreateApplication: records every member call
// with its arguments, answers from a small thesaurus table, runs a scripted thesaurus
// dialog, and fails at any member on request.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "word/object_model.h"

namespace wl::fake {

struct WordState {
  bool installed = true;  // false: creating the application fails as with no word processor
  // Member name ("Documents.Add", "Range.CheckSynonyms", ...) -> the failure's description.
  std::map<std::string, std::u16string> failAt;
  // Word -> meanings -> synonyms.
  std::map<std::u16string, std::vector<std::vector<std::u16string>>> thesaurus;
  std::optional<word::TextArray> synonymListOverride;  // an odd list (lower bound 0, empty)
  std::optional<int32_t> meaningCountOverride;
  // What the user does in the thesaurus dialog: a replacement, or nothing (closed).
  std::optional<std::u16string> dialogReplacement;
  std::function<void()> whileDialogOpen;

  std::u16string documentText;
  // Like the real one, the whole document's text ends with a final paragraph mark (CR).
  bool finalParagraphMark = true;
  std::vector<std::u16string> dialogOpenedOn;  // the range's text at each dialog
  int liveObjects = 0;  // collections, ranges, lookups and the like not yet released
};

WordState& Word();

}  // namespace wl::fake
