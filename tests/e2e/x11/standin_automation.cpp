// Test stand-in for the word processor until the embedded thesaurus is linked: a fixed table
// of synonyms and a thesaurus dialog that closes at once.
#include <map>

#include "platform/automation.h"

namespace wl::automation {
namespace {

std::u16string documentText;

class StandinRange : public word::Range {
 public:
  std::u16string Text() override { return documentText; }
  void SetText(const std::u16string& text) override { documentText = text; }
  void CheckSynonyms() override {}
};

class StandinDocument : public word::Document {
 public:
  std::unique_ptr<word::Range> Range(const word::Variant&, const word::Variant&) override {
    return std::make_unique<StandinRange>();
  }
  void Close(const word::Variant&, const word::Variant&, const word::Variant&) override {}
};

class StandinDocuments : public word::Documents {
 public:
  std::shared_ptr<word::Document> Add(const word::Variant&, const word::Variant&,
                                      const word::Variant&, const word::Variant&) override {
    return std::make_shared<StandinDocument>();
  }
};

class StandinWordBasic : public word::WordBasic {
 public:
  void Invoke(const std::u16string&) override {}
};

class StandinSynonyms : public word::SynonymInfo {
 public:
  explicit StandinSynonyms(std::u16string word) : word_(std::move(word)) {}
  int32_t MeaningCount() override { return Table().count(word_) ? 1 : 0; }
  word::TextArray SynonymList(const word::Variant&) override {
    auto it = Table().find(word_);
    return {1, it == Table().end() ? std::vector<std::u16string>{} : it->second};
  }

 private:
  static const std::map<std::u16string, std::vector<std::u16string>>& Table() {
    static const std::map<std::u16string, std::vector<std::u16string>> table = {
        {u"quick", {u"fast", u"rapid", u"swift"}},
    };
    return table;
  }
  std::u16string word_;
};

class StandinApplication : public word::Application {
 public:
  std::unique_ptr<word::Documents> Documents() override {
    return std::make_unique<StandinDocuments>();
  }
  std::unique_ptr<word::WordBasic> WordBasic() override {
    return std::make_unique<StandinWordBasic>();
  }
  void SetVisible(bool) override {}
  std::unique_ptr<word::SynonymInfo> SynonymInfo(const std::u16string& word,
                                                 const word::Variant&) override {
    return std::make_unique<StandinSynonyms>(word);
  }
  void Quit(const word::Variant&, const word::Variant&, const word::Variant&) override {}
};

}  // namespace

std::shared_ptr<word::Application> CreateApplication(std::u16string_view) {
  return std::make_shared<StandinApplication>();
}

}  // namespace wl::automation
