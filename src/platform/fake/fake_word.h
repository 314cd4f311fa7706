// The fake word processor behind the program's application factory: records every member call
// with its arguments, answers from a small thesaurus table, runs a scripted thesaurus dialog,
// fails at any member on request, and counts the objects the program still holds.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "word/object_model.h"

namespace wl::fake {

class WordProcessor {
 public:
  // The program's application factory: creates the application, or throws Failure
  // (WordProcessorMissing) when the word processor is not installed.
  std::function<std::shared_ptr<word::Application>()> Factory();

  bool installed = true;
  // Member name ("CreateApplication", "Documents.Add", "Range.CheckSynonyms", ...) -> the
  // description of the failure it raises.
  std::map<std::string, std::u16string> failAt;
  // Word -> meanings -> synonyms.
  std::map<std::u16string, std::vector<std::vector<std::u16string>>> thesaurus;
  std::optional<word::TextArray> synonymListOverride;  // an odd list (lower bound 0, empty)
  std::optional<int32_t> meaningCountOverride;
  // Words the embedded thesaurus found in another language's thesaurus -> its name.
  std::map<std::u16string, std::u16string> languageOf;
  // What the user does in the thesaurus dialog: a replacement, or nothing (closed).
  std::optional<std::u16string> dialogReplacement;
  std::function<void()> whileDialogOpen;
  // Runs at each member call, before it answers: "Quit", "Document.Close", ...
  std::function<void(const std::string& member)> onCall;

  std::u16string documentText;
  // Like the real one, the whole document's text ends with a final paragraph mark (CR).
  bool finalParagraphMark = true;
  std::vector<std::u16string> dialogOpenedOn;  // the range's text at each dialog
  // Every member call with its arguments: "Documents.Add(Missing,Missing,Missing,False)".
  std::vector<std::string> calls;
  int liveObjects = 0;  // collections, ranges, lookups and the like not yet released

  // Records the call, then fails if the test asked this member to fail.
  void Call(const std::string& member, const std::vector<word::Variant>& args = {});
};

}  // namespace wl::fake
