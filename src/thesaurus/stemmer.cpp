#include "thesaurus/stemmer.h"

#include <hunspell.h>
#include <unistd.h>

namespace wl::thesaurus {

Stemmer::Stemmer(std::string affixPath, std::string dictionaryPath)
    : affixPath_(std::move(affixPath)), dictionaryPath_(std::move(dictionaryPath)) {}

Stemmer::~Stemmer() {
  if (handle_) Hunspell_destroy(handle_);
}

void Stemmer::Load() {
  tried_ = true;
  // The library reports missing files on the terminal and goes on empty; check them first.
  if (::access(affixPath_.c_str(), R_OK) != 0 || ::access(dictionaryPath_.c_str(), R_OK) != 0) {
    return;
  }
  Hunhandle* handle = Hunspell_create(affixPath_.c_str(), dictionaryPath_.c_str());
  if (!handle) return;
  const char* name = Hunspell_get_dic_encoding(handle);
  encoding_ = Encoding::Named(name ? name : "");
  if (!encoding_) {
    Hunspell_destroy(handle);
    return;
  }
  handle_ = handle;
}

std::vector<std::u16string> Stemmer::Stems(std::u16string_view word) {
  if (!tried_) Load();
  if (!handle_) return {};
  const std::optional<std::string> bytes = encoding_->Encode(word);
  if (!bytes || bytes->empty()) return {};

  char** list = nullptr;
  const int count = Hunspell_stem(handle_, &list, bytes->c_str());
  std::vector<std::u16string> stems;
  for (int i = 0; i < count; ++i) {
    std::u16string stem;
    if (list[i] && encoding_->Decode(list[i], stem) && !stem.empty()) stems.push_back(stem);
  }
  if (list) Hunspell_free_list(handle_, &list, count);
  return stems;
}

}  // namespace wl::thesaurus
