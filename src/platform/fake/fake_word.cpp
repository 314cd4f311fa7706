#include "platform/fake/fake_word.h"

#include "platform/failure.h"
#include "platform/text.h"

namespace wl::fake {
namespace {

std::string Show(const word::Variant& v) {
  struct {
    std::string operator()(word::Missing) const { return "Missing"; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(int16_t i) const { return "i16:" + std::to_string(i); }
    std::string operator()(int32_t i) const { return "i32:" + std::to_string(i); }
    std::string operator()(const std::u16string& s) const { return "\"" + Utf8(s) + "\""; }
  } visitor;
  return std::visit(visitor, v);
}

// Counts the objects the program holds for one step, so tests can see them released.
class Counted {
 public:
  explicit Counted(WordProcessor& word) : word_(word) { ++word_.liveObjects; }
  Counted(const Counted&) = delete;
  Counted& operator=(const Counted&) = delete;
  ~Counted() { --word_.liveObjects; }

 protected:
  WordProcessor& word_;
};

class FakeRange : public word::Range, Counted {
 public:
  using Counted::Counted;
  std::u16string Text() override {
    word_.Call("Range.Text");
    return word_.documentText + (word_.finalParagraphMark ? u"\r" : u"");
  }
  void SetText(const std::u16string& text) override {
    word_.Call("Range.Text=", {text});
    word_.documentText = text;
  }
  void CheckSynonyms() override {
    word_.Call("Range.CheckSynonyms");
    word_.dialogOpenedOn.push_back(word_.documentText);
    if (word_.whileDialogOpen) word_.whileDialogOpen();
    if (word_.dialogReplacement) word_.documentText = *word_.dialogReplacement;
  }
};

class FakeDocument : public word::Document {
 public:
  explicit FakeDocument(WordProcessor& word) : word_(word) {}
  std::unique_ptr<word::Range> Range(const word::Variant& start,
                                     const word::Variant& end) override {
    word_.Call("Document.Range", {start, end});
    return std::make_unique<FakeRange>(word_);
  }
  void Close(const word::Variant& save, const word::Variant& format,
             const word::Variant& route) override {
    word_.Call("Document.Close", {save, format, route});
  }

 private:
  WordProcessor& word_;
};

class FakeDocuments : public word::Documents, Counted {
 public:
  using Counted::Counted;
  std::shared_ptr<word::Document> Add(const word::Variant& templateName,
                                      const word::Variant& newTemplate,
                                      const word::Variant& documentType,
                                      const word::Variant& visible) override {
    word_.Call("Documents.Add", {templateName, newTemplate, documentType, visible});
    return std::make_shared<FakeDocument>(word_);
  }
};

class FakeWordBasic : public word::WordBasic, Counted {
 public:
  using Counted::Counted;
  void Invoke(const std::u16string& command) override { word_.Call("WordBasic." + Utf8(command)); }
};

class FakeSynonymInfo : public word::SynonymInfo, Counted {
 public:
  FakeSynonymInfo(WordProcessor& word, std::u16string looked)
      : Counted(word), looked_(std::move(looked)) {}
  int32_t MeaningCount() override {
    word_.Call("SynonymInfo.MeaningCount");
    if (word_.meaningCountOverride) return *word_.meaningCountOverride;
    const auto* meanings = Meanings();
    return meanings ? static_cast<int32_t>(meanings->size()) : 0;
  }
  word::TextArray SynonymList(const word::Variant& meaning) override {
    word_.Call("SynonymInfo.SynonymList", {meaning});
    if (word_.synonymListOverride) return *word_.synonymListOverride;
    const auto* meanings = Meanings();
    const auto* index = std::get_if<int16_t>(&meaning);
    if (!meanings || !index || *index < 1 || *index > static_cast<int16_t>(meanings->size())) {
      return {1, {}};
    }
    return {1, (*meanings)[static_cast<size_t>(*index - 1)]};
  }
  std::u16string LanguageName() override {
    const auto it = word_.languageOf.find(looked_);
    return it == word_.languageOf.end() ? std::u16string() : it->second;
  }

 private:
  const std::vector<std::vector<std::u16string>>* Meanings() const {
    const auto it = word_.thesaurus.find(looked_);
    return it == word_.thesaurus.end() ? nullptr : &it->second;
  }

  std::u16string looked_;
};

class FakeApplication : public word::Application {
 public:
  explicit FakeApplication(WordProcessor& word) : word_(word) {}
  std::unique_ptr<word::Documents> Documents() override {
    word_.Call("Documents");
    return std::make_unique<FakeDocuments>(word_);
  }
  std::unique_ptr<word::WordBasic> WordBasic() override {
    word_.Call("WordBasic");
    return std::make_unique<FakeWordBasic>(word_);
  }
  void SetVisible(bool visible) override { word_.Call("Visible=", {visible}); }
  std::unique_ptr<word::SynonymInfo> SynonymInfo(const std::u16string& looked,
                                                 const word::Variant& languageId) override {
    word_.Call("SynonymInfo", {looked, languageId});
    return std::make_unique<FakeSynonymInfo>(word_, looked);
  }
  void Quit(const word::Variant& save, const word::Variant& format,
            const word::Variant& route) override {
    word_.Call("Quit", {save, format, route});
  }

 private:
  WordProcessor& word_;
};

}  // namespace

void WordProcessor::Call(const std::string& member, const std::vector<word::Variant>& args) {
  std::string entry = member;
  if (!args.empty()) {
    entry += "(";
    for (size_t i = 0; i < args.size(); ++i) entry += (i ? "," : "") + Show(args[i]);
    entry += ")";
  }
  calls.push_back(entry);
  if (onCall) onCall(member);
  const auto it = failAt.find(member);
  if (it != failAt.end()) throw Failure(it->second);
}

std::function<std::shared_ptr<word::Application>()> WordProcessor::Factory() {
  return [this]() -> std::shared_ptr<word::Application> {
    if (!installed) {
      throw Failure(FailureKind::WordProcessorMissing, u"ActiveX component can't create object");
    }
    Call("CreateApplication");
    return std::make_shared<FakeApplication>(*this);
  };
}

}  // namespace wl::fake
