// The automation members of the word processor that the program uses, and nothing more.
// Three components answer them: the COM binding on Windows, the embedded thesaurus on
// Linux, and the fake word processor of the unit tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace wl::word {

// An omitted argument: passed as omitted, never as a default value.
struct Missing {
  bool operator==(const Missing&) const = default;
};

// An argument value. Integers keep their width: SaveChanges goes as a 32-bit 0 and
// Meaning as a 16-bit 1, the way the real server expects them.
using Variant = std::variant<Missing, bool, int16_t, int32_t, std::u16string>;
inline constexpr Missing kMissing{};

inline constexpr int32_t wdDoNotSaveChanges = 0;

// An array of texts with its lower bound, as the thesaurus returns it.
struct TextArray {
  int32_t lowerBound = 1;
  std::vector<std::u16string> elements;

  int32_t UpperBound() const { return lowerBound + static_cast<int32_t>(elements.size()) - 1; }
  const std::u16string& At(int32_t i) const { return elements.at(i - lowerBound); }
};

// Every member may throw wl::Failure with the server's description.

class Range {
 public:
  virtual ~Range() = default;
  virtual std::u16string Text() = 0;
  virtual void SetText(const std::u16string& text) = 0;
  // Opens the thesaurus dialog on the range's text; returns when the user has closed it,
  // leaving a chosen replacement in the range.
  virtual void CheckSynonyms() = 0;
};

class Document {
 public:
  virtual ~Document() = default;
  virtual std::unique_ptr<word::Range> Range(const Variant& start, const Variant& end) = 0;
  virtual void Close(const Variant& saveChanges, const Variant& originalFormat,
                     const Variant& routeDocument) = 0;
};

class Documents {
 public:
  virtual ~Documents() = default;
  virtual std::shared_ptr<Document> Add(const Variant& templateName, const Variant& newTemplate,
                                        const Variant& documentType, const Variant& visible) = 0;
};

class WordBasic {
 public:
  virtual ~WordBasic() = default;
  virtual void Invoke(const std::u16string& command) = 0;  // a command by name, no arguments
};

class SynonymInfo {
 public:
  virtual ~SynonymInfo() = default;
  virtual int32_t MeaningCount() = 0;
  virtual TextArray SynonymList(const Variant& meaning) = 0;
  // Not the word processor's: the embedded thesaurus names the language of a word it found in
  // the thesaurus of another language than the user's ("Deutsch"); empty otherwise.
  virtual std::u16string LanguageName() { return {}; }
};

class Application {
 public:
  virtual ~Application() = default;
  virtual std::unique_ptr<word::Documents> Documents() = 0;
  virtual std::unique_ptr<word::WordBasic> WordBasic() = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual std::unique_ptr<word::SynonymInfo> SynonymInfo(const std::u16string& word,
                                                         const Variant& languageId) = 0;
  virtual void Quit(const Variant& saveChanges, const Variant& originalFormat,
                    const Variant& routeDocument) = 0;
};

}  // namespace wl::word
