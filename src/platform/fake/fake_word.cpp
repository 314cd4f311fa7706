#include "platform/fake/fake_word.h"

#include "platform/automation.h"
#include "platform/failure.h"
#include "platform/fake/desktop.h"
#include "platform/text.h"

namespace wl::fake {
namespace {

ResetRegistration reset([] { Word() = WordState{}; });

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

// Records the call, then fails if the test asked this member to fail.
void Call(const std::string& member, const std::vector<word::Variant>& args = {}) {
  std::string entry = "Word." + member;
  if (!args.empty()) {
    entry += "(";
    for (size_t i = 0; i < args.size(); ++i) entry += (i ? "," : "") + Show(args[i]);
    entry += ")";
  }
  Record(entry);
  auto it = Word().failAt.find(member);
  if (it != Word().failAt.end()) throw Failure(it->second);
}

// Counts the objects the program holds for one step, so tests can see them released.
struct Counted {
  Counted() { ++Word().liveObjects; }
  Counted(const Counted&) = delete;
  ~Counted() { --Word().liveObjects; }
};

class FakeRange : public word::Range, Counted {
 public:
  std::u16string Text() override {
    Call("Range.Text");
    return Word().documentText + (Word().finalParagraphMark ? u"\r" : u"");
  }
  void SetText(const std::u16string& text) override {
    Call("Range.Text=", {text});
    Word().documentText = text;
  }
  void CheckSynonyms() override {
    Call("Range.CheckSynonyms");
    Word().dialogOpenedOn.push_back(Word().documentText);
    if (Word().whileDialogOpen) Word().whileDialogOpen();
    if (Word().dialogReplacement) Word().documentText = *Word().dialogReplacement;
  }
};

class FakeDocument : public word::Document {
 public:
  std::unique_ptr<word::Range> Range(const word::Variant& start,
                                     const word::Variant& end) override {
    Call("Document.Range", {start, end});
    return std::make_unique<FakeRange>();
  }
  void Close(const word::Variant& save, const word::Variant& format,
             const word::Variant& route) override {
    Call("Document.Close", {save, format, route});
  }
};

class FakeDocuments : public word::Documents, Counted {
 public:
  std::shared_ptr<word::Document> Add(const word::Variant& templateName,
                                      const word::Variant& newTemplate,
                                      const word::Variant& documentType,
                                      const word::Variant& visible) override {
    Call("Documents.Add", {templateName, newTemplate, documentType, visible});
    return std::make_shared<FakeDocument>();
  }
};

class FakeWordBasic : public word::WordBasic, Counted {
 public:
  void Invoke(const std::u16string& command) override { Call("WordBasic." + Utf8(command)); }
};

class FakeSynonymInfo : public word::SynonymInfo, Counted {
 public:
  explicit FakeSynonymInfo(std::u16string word) : word_(std::move(word)) {}
  int32_t MeaningCount() override {
    Call("SynonymInfo.MeaningCount");
    if (Word().meaningCountOverride) return *Word().meaningCountOverride;
    auto it = Word().thesaurus.find(word_);
    return it == Word().thesaurus.end() ? 0 : static_cast<int32_t>(it->second.size());
  }
  word::TextArray SynonymList(const word::Variant& meaning) override {
    Call("SynonymInfo.SynonymList", {meaning});
    if (Word().synonymListOverride) return *Word().synonymListOverride;
    auto it = Word().thesaurus.find(word_);
    const auto* index = std::get_if<int16_t>(&meaning);
    if (it == Word().thesaurus.end() || !index || *index < 1 ||
        *index > static_cast<int16_t>(it->second.size())) {
      return {1, {}};
    }
    return {1, it->second[*index - 1]};
  }

 private:
  std::u16string word_;
};

class FakeApplication : public word::Application {
 public:
  std::unique_ptr<word::Documents> Documents() override {
    Call("Documents");
    return std::make_unique<FakeDocuments>();
  }
  std::unique_ptr<word::WordBasic> WordBasic() override {
    Call("WordBasic");
    return std::make_unique<FakeWordBasic>();
  }
  void SetVisible(bool visible) override { Call("Visible=", {visible}); }
  std::unique_ptr<word::SynonymInfo> SynonymInfo(const std::u16string& word,
                                                 const word::Variant& languageId) override {
    Call("SynonymInfo", {word, languageId});
    return std::make_unique<FakeSynonymInfo>(word);
  }
  void Quit(const word::Variant& save, const word::Variant& format,
            const word::Variant& route) override {
    Call("Quit", {save, format, route});
  }
};

}  // namespace

WordState& Word() {
  static WordState state;
  return state;
}

}  // namespace wl::fake

namespace wl::automation {

std::shared_ptr<word::Application> CreateApplication(std::u16string_view classId) {
  fake::Record("CreateApplication(" + Utf8(classId) + ")");
  if (!fake::Word().installed) throw Failure(kCantCreateObject);
  auto it = fake::Word().failAt.find("CreateApplication");
  if (it != fake::Word().failAt.end()) throw Failure(it->second);
  return std::make_shared<fake::FakeApplication>();
}

}  // namespace wl::automation
