#include "thesaurus/word_flags.h"

#include <algorithm>

#include "platform/failure.h"
#include "thesaurus/mapped_file.h"

namespace wl::thesaurus {
namespace {

bool IsNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

uint32_t Hash(std::string_view word) {
  uint32_t hash = 2166136261u;  // FNV-1a
  for (char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

bool FlagNotation::Read(const std::vector<std::string_view>& tokens) {
  if (tokens.size() < 2) return true;
  if (tokens[0] == "FLAG") {
    if (tokens[1] == "long") {
      kind = Kind::Long;
    } else if (tokens[1] == "num") {
      kind = Kind::Number;
    } else if (tokens[1] == "UTF-8") {
      kind = Kind::Utf8;
    } else {
      return false;
    }
  } else if (tokens[0] == "AF") {
    // The first line counts the aliases; each one after gives one.
    if (!aliasesCounted) {
      aliasesCounted = IsNumber(tokens[1]);
      return aliasesCounted;
    }
    aliases.emplace_back(tokens[1]);
  }
  return true;
}

std::vector<std::string_view> FlagNotation::Split(std::string_view flags) const {
  std::vector<std::string_view> split;
  size_t i = 0;
  while (i < flags.size()) {
    size_t length = 1;
    switch (kind) {
      case Kind::Character:
        break;
      case Kind::Long:
        length = 2;
        break;
      case Kind::Number:
        length = std::min(flags.find(',', i), flags.size()) - i;
        break;
      case Kind::Utf8:
        while (i + length < flags.size() && (flags[i + length] & 0xC0) == 0x80) ++length;
        break;
    }
    split.push_back(flags.substr(i, length));
    i += length + (kind == Kind::Number ? 1 : 0);
  }
  return split;
}

std::optional<WordFlags> WordFlags::Load(const std::string& dictionaryPath, FlagNotation notation) {
  WordFlags index;
  try {
    index.file_ = std::make_shared<const std::string>(ReadableFile(dictionaryPath).ReadAll());
  } catch (const Failure&) {
    return std::nullopt;
  }
  index.bytes_ = *index.file_;
  index.notation_ = std::move(notation);
  if (index.bytes_.size() >= UINT32_MAX) return std::nullopt;

  std::vector<uint32_t> offsets;
  size_t start = index.bytes_.find('\n');  // the first line counts the words
  while (start != std::string_view::npos && ++start < index.bytes_.size()) {
    offsets.push_back(static_cast<uint32_t>(start));
    start = index.bytes_.find('\n', start);
  }
  size_t capacity = 1024;
  while (capacity < 2 * offsets.size()) capacity *= 2;
  index.slots_.assign(capacity, 0);
  for (uint32_t offset : offsets) {
    const Line line = index.LineAt(offset);
    if (line.word.empty()) continue;
    size_t slot = Hash(line.word) & (capacity - 1);
    while (index.slots_[slot] != 0) slot = (slot + 1) & (capacity - 1);
    index.slots_[slot] = offset + 1;
  }
  return index;
}

// "word/FLAGS morphology": a word with an escaped slash in it is left out, as if unlisted.
WordFlags::Line WordFlags::LineAt(uint32_t offset) const {
  const std::string_view rest = bytes_.substr(offset);
  const std::string_view text = rest.substr(0, rest.find('\n'));
  const size_t wordEnd = std::min(text.find_first_of("/ \t\r"), text.size());
  Line line{text.substr(0, wordEnd), {}};
  if (line.word.find('\\') != std::string_view::npos) return {};
  if (wordEnd < text.size() && text[wordEnd] == '/') {
    const std::string_view flags = text.substr(wordEnd + 1);
    line.flags = flags.substr(0, std::min(flags.find_first_of(" \t\r"), flags.size()));
  }
  return line;
}

std::optional<bool> WordFlags::Has(std::string_view word, std::string_view flag) const {
  if (slots_.empty() || word.empty()) return std::nullopt;
  std::optional<bool> has;
  // Every line of the word: a dictionary may list a word twice with other flags.
  for (size_t slot = Hash(word) & (slots_.size() - 1); slots_[slot] != 0;
       slot = (slot + 1) & (slots_.size() - 1)) {
    const Line line = LineAt(slots_[slot] - 1);
    if (line.word != word) continue;
    std::string_view flags = line.flags;
    if (!notation_.aliases.empty() && IsNumber(flags) && flags.size() < 10) {
      const size_t alias = std::stoul(std::string(flags));
      flags = alias >= 1 && alias <= notation_.aliases.size() ? notation_.aliases[alias - 1]
                                                              : std::string_view();
    }
    const std::vector<std::string_view> split = notation_.Split(flags);
    has = has.value_or(false) ||
          (!flag.empty() && std::find(split.begin(), split.end(), flag) != split.end());
  }
  return has;
}

}  // namespace wl::thesaurus
