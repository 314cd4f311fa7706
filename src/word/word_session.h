// The hidden word-processor session: one application and one never-saved scratch document, from
// startup to shutdown. Its thesaurus answers the synonym menu; the document carries text to
// and from the thesaurus dialog.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/failure_sink.h"
#include "word/object_model.h"

namespace wl::word {

// The word processor's application class.
inline constexpr char16_t kApplicationClass[] = u"{000209FF-0000-0000-C000-000000000046}";

// Creates the application object: the word processor through automation, or the embedded
// thesaurus. Throws Failure (WordProcessorMissing) when there is none.
using ApplicationFactory = std::function<std::shared_ptr<Application>()>;

class Session {
 public:
  Session(ApplicationFactory createApplication, FailureSink& failures);

  void Open();
  // Every step is tried, each failure reported: the word processor must not be left running.
  void Close();
  // Opens the thesaurus dialog on the text; reports its own failures.
  void ShowThesaurusDialog(const std::u16string& text);
  // The scratch document's text, without its final paragraph mark.
  std::u16string ReadDocumentText();
  // The synonyms of the first meaning of the word, as the thesaurus lists them; `language`
  // receives the name of the language they are of when it is not the user's.
  TextArray FirstMeaningSynonyms(const std::u16string& word, std::u16string* language = nullptr);

 private:
  Application& App();
  Document& Doc();
  std::unique_ptr<Range> WholeDocument();

  ApplicationFactory createApplication_;
  FailureSink& failures_;
  std::shared_ptr<Application> app_;
  std::shared_ptr<Document> doc_;
};

}  // namespace wl::word
