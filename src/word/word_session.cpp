#include "word/word_session.h"

#include "platform/failure.h"

namespace wl::word {
namespace {

// The whole document always ends with its final paragraph mark, a CR that no write removes:
// it is not part of the text written or chosen, and pasted back it would put a line break
// after the replacement.
constexpr char16_t kParagraphMark = u'\r';

}  // namespace

Session::Session(ApplicationFactory createApplication, FailureSink& failures)
    : createApplication_(std::move(createApplication)), failures_(failures) {}

Application& Session::App() {
  if (!app_) throw Failure(u"The thesaurus is not available: no word processor is open");
  return *app_;
}

Document& Session::Doc() {
  if (!doc_) throw Failure(u"The thesaurus is not available: its scratch document is not open");
  return *doc_;
}

std::unique_ptr<Range> Session::WholeDocument() {
  return Doc().Range(kMissing, kMissing);
}

void Session::Open() {
  app_ = createApplication_();
  doc_ = App().Documents()->Add(kMissing, kMissing, kMissing, false);
  App().WordBasic()->Invoke(u"FileNew");
  App().SetVisible(false);
}

// The user may have ended the word processor from outside: shutdown goes on past a failure.
void Session::Close() {
  const Variant doNotSave = wdDoNotSaveChanges;
  if (doc_) failures_.Guard([&] { doc_->Close(doNotSave, kMissing, kMissing); });
  if (app_) failures_.Guard([&] { app_->Quit(doNotSave, kMissing, kMissing); });
  doc_.reset();
  app_.reset();
}

void Session::ShowThesaurusDialog(const std::u16string& text) {
  failures_.Guard([&] {
    WholeDocument()->SetText(text);
    WholeDocument()->CheckSynonyms();
  });
}

std::u16string Session::ReadDocumentText() {
  std::u16string text = WholeDocument()->Text();
  if (!text.empty() && text.back() == kParagraphMark) text.pop_back();
  return text;
}

TextArray Session::FirstMeaningSynonyms(const std::u16string& word, std::u16string* language) {
  const auto info = App().SynonymInfo(word, kMissing);
  if (info->MeaningCount() == 0) return {};
  if (language) *language = info->LanguageName();
  return info->SynonymList(int16_t{1});
}

}  // namespace wl::word
