// The hidden word-processor instance: one application and one never-saved scratch document,
// from startup to shutdown. Its thesaurus answers the synonym menu; the document carries
// text to and from the thesaurus dialog.
#pragma once

#include <memory>
#include <string>

#include "word/object_model.h"

namespace wl::modWord {

// The application's class.
inline constexpr char16_t kWordApplicationClass[] = u"{000209FF-0000-0000-C000-000000000046}";

// Module state: empty until OpenWordInstance, and again after CloseWordInstance.
extern std::shared_ptr<word::Application> WordApp;
extern std::shared_ptr<word::Document> WordDoc;

void OpenWordInstance();
void CloseWordInstance();
void ShowThesaurusDialog(const std::u16string& text);  // traps and reports its own failures
std::u16string ReadDocumentText();  // without the document's final paragraph mark

void Reset();

}  // namespace wl::modWord
