#include "word/word_instance.h"

#include "platform/automation.h"
#include "platform/failure.h"
#include "report/report.h"

namespace wl::modWord {

std::shared_ptr<word::Application> WordApp;
std::shared_ptr<word::Document> WordDoc;

namespace {

constexpr char16_t kParagraphMark = u'\r';

word::Application& App() {
  if (!WordApp) throw Failure(u"The thesaurus is not available: no word processor is open");
  return *WordApp;
}

word::Document& Doc() {
  if (!WordDoc) throw Failure(u"The thesaurus is not available: its scratch document is not open");
  return *WordDoc;
}

std::unique_ptr<word::Range> WholeDocument() {
  return Doc().Range(word::kMissing, word::kMissing);
}

// Shutdown goes on past a failure (the user may have ended the word processor from outside).
template <class Fn>
void ReportAndGoOn(Fn&& step) {
  try {
    step();
  } catch (const std::exception& failure) {
    ReportError(DescriptionOf(failure));
  }
}

}  // namespace

void OpenWordInstance() {
  WordApp = automation::CreateApplication(kWordApplicationClass);
  WordDoc = App().Documents()->Add(word::kMissing, word::kMissing, word::kMissing, false);
  App().WordBasic()->Invoke(u"FileNew");
  App().SetVisible(false);
}

void CloseWordInstance() {
  const word::Variant doNotSave = word::wdDoNotSaveChanges;
  if (WordDoc) ReportAndGoOn([&] { WordDoc->Close(doNotSave, word::kMissing, word::kMissing); });
  if (WordApp) ReportAndGoOn([&] { WordApp->Quit(doNotSave, word::kMissing, word::kMissing); });
  WordApp.reset();
  WordDoc.reset();
}

void ShowThesaurusDialog(const std::u16string& text) {
  try {
    WholeDocument()->SetText(text);
    WholeDocument()->CheckSynonyms();
  } catch (const std::exception& failure) {
    ReportError(DescriptionOf(failure));
  }
}

// The word processor's whole document always ends with its final paragraph mark, a CR that
// no write removes: it is not part of the text written or chosen, and pasted back it would
// put a line break after the replacement. Only that one mark is dropped.
std::u16string ReadDocumentText() {
  std::u16string text = WholeDocument()->Text();
  if (!text.empty() && text.back() == kParagraphMark) text.pop_back();
  return text;
}

void Reset() {
  WordApp.reset();
  WordDoc.reset();
}

}  // namespace wl::modWord
