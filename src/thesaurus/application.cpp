#include "thesaurus/application.h"

#include "platform/failure.h"
#include "thesaurus/system.h"

namespace wl::thesaurus {
namespace {

constexpr char16_t kQuit[] = u"The thesaurus has been closed.";
constexpr char16_t kClosed[] = u"The document has been closed.";
constexpr char16_t kNoSuchMeaning[] = u"The requested member of the collection does not exist.";

// What the application's objects share: the thesaurus, the dialog's views, and whether the
// application has quit.
struct Session {
  std::shared_ptr<const Thesaurus> thesaurus;
  std::vector<OtherLanguage> others;
  DialogFactory dialogs;
  bool quit = false;

  void EnsureRunning() const {
    if (quit) throw Failure(kQuit);
  }
};

struct DocumentState {
  std::u16string text;
  bool closed = false;
};

class ThesaurusRange : public word::Range {
 public:
  ThesaurusRange(std::shared_ptr<Session> session, std::shared_ptr<DocumentState> document)
      : session_(std::move(session)), document_(std::move(document)) {}

  std::u16string Text() override { return Document().text; }
  void SetText(const std::u16string& text) override { Document().text = text; }

  void CheckSynonyms() override {
    DocumentState& document = Document();
    DialogModel model(session_->thesaurus, document.text);
    std::unique_ptr<DialogView> view = session_->dialogs ? session_->dialogs() : nullptr;
    if (!view) throw Failure(u"The thesaurus dialog cannot be shown here.");
    view->Run(model);
    if (auto replacement = model.Replacement()) document.text = *replacement;
  }

 private:
  DocumentState& Document() {
    session_->EnsureRunning();
    if (document_->closed) throw Failure(kClosed);
    return *document_;
  }

  std::shared_ptr<Session> session_;
  std::shared_ptr<DocumentState> document_;
};

class ThesaurusDocument : public word::Document {
 public:
  explicit ThesaurusDocument(std::shared_ptr<Session> session)
      : session_(std::move(session)), state_(std::make_shared<DocumentState>()) {}

  // Only the whole document is asked for.
  std::unique_ptr<word::Range> Range(const word::Variant& start,
                                     const word::Variant& end) override {
    session_->EnsureRunning();
    if (state_->closed) throw Failure(kClosed);
    if (!std::holds_alternative<word::Missing>(start) ||
        !std::holds_alternative<word::Missing>(end)) {
      throw Failure(u"Only a range over the whole document is available.");
    }
    return std::make_unique<ThesaurusRange>(session_, state_);
  }

  // Nothing is ever saved, whatever SaveChanges says: there is no file.
  void Close(const word::Variant&, const word::Variant&, const word::Variant&) override {
    state_->closed = true;
  }

 private:
  std::shared_ptr<Session> session_;
  std::shared_ptr<DocumentState> state_;
};

class ThesaurusDocuments : public word::Documents {
 public:
  explicit ThesaurusDocuments(std::shared_ptr<Session> session) : session_(std::move(session)) {}

  // Every document is hidden: there is no window to show it in.
  std::shared_ptr<word::Document> Add(const word::Variant&, const word::Variant&,
                                      const word::Variant&, const word::Variant&) override {
    session_->EnsureRunning();
    return std::make_shared<ThesaurusDocument>(session_);
  }

 private:
  std::shared_ptr<Session> session_;
};

class ThesaurusWordBasic : public word::WordBasic {
 public:
  explicit ThesaurusWordBasic(std::shared_ptr<Session> session) : session_(std::move(session)) {}

  // "FileNew" leaves nothing to do: Documents.Add has made the document already.
  void Invoke(const std::u16string& command) override {
    session_->EnsureRunning();
    if (LowerCase(command) != u"filenew") {
      throw Failure(u"The command " + command + u" is not available.");
    }
  }

 private:
  std::shared_ptr<Session> session_;
};

class ThesaurusSynonymInfo : public word::SynonymInfo {
 public:
  ThesaurusSynonymInfo(std::shared_ptr<Session> session, Lookup lookup, std::u16string language)
      : session_(std::move(session)), lookup_(std::move(lookup)), language_(std::move(language)) {}

  std::u16string LanguageName() override { return language_; }

  int32_t MeaningCount() override {
    session_->EnsureRunning();
    return lookup_.MeaningCount();
  }

  // Meaning counts from 1, as a 16-bit or a 32-bit integer.
  word::TextArray SynonymList(const word::Variant& meaning) override {
    session_->EnsureRunning();
    int32_t number = 0;
    if (const auto* small = std::get_if<int16_t>(&meaning)) {
      number = *small;
    } else if (const auto* large = std::get_if<int32_t>(&meaning)) {
      number = *large;
    } else {
      throw Failure(u"Type mismatch: the meaning is given by its number.");
    }
    if (number < 1 || number > lookup_.MeaningCount()) throw Failure(kNoSuchMeaning);
    return {1, lookup_.Synonyms(number - 1)};
  }

 private:
  std::shared_ptr<Session> session_;
  Lookup lookup_;
  std::u16string language_;  // empty for the user's own
};

class ThesaurusApplication : public word::Application {
 public:
  explicit ThesaurusApplication(std::shared_ptr<Session> session) : session_(std::move(session)) {}

  std::unique_ptr<word::Documents> Documents() override {
    session_->EnsureRunning();
    return std::make_unique<ThesaurusDocuments>(session_);
  }

  std::unique_ptr<word::WordBasic> WordBasic() override {
    session_->EnsureRunning();
    return std::make_unique<ThesaurusWordBasic>(session_);
  }

  // Hidden or not, there is no window of its own to show.
  void SetVisible(bool) override { session_->EnsureRunning(); }

  // The language is always the thesaurus's own.
  std::unique_ptr<word::SynonymInfo> SynonymInfo(const std::u16string& word,
                                                 const word::Variant&) override {
    session_->EnsureRunning();
    Lookup lookup = session_->thesaurus->LookUp(word);
    if (!lookup.Found()) {
      for (const OtherLanguage& other : session_->others) {
        Lookup found = other.thesaurus->LookUp(word);
        if (found.Found()) {
          return std::make_unique<ThesaurusSynonymInfo>(session_, std::move(found), other.name);
        }
      }
    }
    return std::make_unique<ThesaurusSynonymInfo>(session_, std::move(lookup), u"");
  }

  void Quit(const word::Variant&, const word::Variant&, const word::Variant&) override {
    session_->quit = true;
  }

 private:
  std::shared_ptr<Session> session_;
};

}  // namespace

std::shared_ptr<const Thesaurus> OpenThesaurus(const DataFiles& files) {
  std::shared_ptr<Dictionary> dictionary;
  if (!files.affix.empty()) {
    dictionary = std::make_shared<Dictionary>(files.affix, files.dictionary);
  }
  // English is told by the thesaurus's name, th_en_US_v2.dat.
  const std::string name = Utf8Path(FilePath(files.thesaurus).filename());
  std::shared_ptr<const EnglishForms> english;
  if (name.starts_with("th_en_") || name.starts_with("th_en.")) {
    english = std::make_shared<const EnglishForms>(files.exceptions);
  }
  return std::make_shared<const Thesaurus>(ThesaurusFile::Open(files.thesaurus),
                                           std::move(dictionary), std::move(english));
}

std::vector<OtherLanguage> OpenOtherLanguages(const SearchPlaces& places, const DataFiles& chosen) {
  std::vector<OtherLanguage> others;
  for (const DataFiles& files : OtherLanguages(places, chosen)) {
    try {
      others.push_back({LanguageName(LanguageOfThesaurus(files.thesaurus)), OpenThesaurus(files)});
    } catch (const Failure&) {
    }
  }
  return others;
}

std::shared_ptr<word::Application> CreateApplication(DialogFactory dialogs) {
  const SearchPlaces places = SystemPlaces();
  const DataFiles files = FindDataFiles(places);
  return CreateApplication(OpenThesaurus(files), OpenOtherLanguages(places, files),
                           std::move(dialogs));
}

std::shared_ptr<word::Application> CreateApplication(std::shared_ptr<const Thesaurus> thesaurus,
                                                     DialogFactory dialogs) {
  return CreateApplication(std::move(thesaurus), {}, std::move(dialogs));
}

std::shared_ptr<word::Application> CreateApplication(std::shared_ptr<const Thesaurus> thesaurus,
                                                     std::vector<OtherLanguage> others,
                                                     DialogFactory dialogs) {
  auto session = std::make_shared<Session>();
  session->thesaurus = std::move(thesaurus);
  session->others = std::move(others);
  session->dialogs = std::move(dialogs);
  return std::make_shared<ThesaurusApplication>(session);
}

}  // namespace wl::thesaurus
