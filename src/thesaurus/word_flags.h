// The words of a hunspell dictionary file with their affix flags. Hunspell does not tell a
// word's flags, and asking it to analyse each form a rule gives costs microseconds: with the
// flags at hand, a suffix rule is applied to a word as hunspell applies it, and hunspell only
// spells the result. The file is mapped; the index holds one offset per line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wl::thesaurus {


// How the affix file writes flags ("FLAG long", "FLAG num", "FLAG UTF-8", one character
// otherwise), and its flag aliases ("AF" lines, numbered from 1).
struct FlagNotation {
  enum class Kind { Character, Long, Number, Utf8 };
  Kind kind = Kind::Character;
  std::vector<std::string> aliases;
  bool aliasesCounted = false;

  // Reads one line of the affix file; false when it is a notation this reader does not know.
  bool Read(const std::vector<std::string_view>& tokens);
  std::vector<std::string_view> Split(std::string_view flags) const;
};

class WordFlags {
 public:
  // nullopt when the file cannot be read.
  static std::optional<WordFlags> Load(const std::string& dictionaryPath, FlagNotation notation);

  // Whether a line of the file gives the word this flag; nullopt when the file does not list
  // the word as it is spelled (a word with a prefix, or in another case).
  std::optional<bool> Has(std::string_view word, std::string_view flag) const;
  bool Lists(std::string_view word) const { return Has(word, {}).has_value(); }

 private:
  struct Line {
    std::string_view word;
    std::string_view flags;
  };
  Line LineAt(uint32_t offset) const;

  // Read, not mapped: every line is hashed at loading anyway, and a mapped file shortened
  // underneath would fault at the next lookup.
  std::shared_ptr<const std::string> file_;
  std::string_view bytes_;
  FlagNotation notation_;
  std::vector<uint32_t> slots_;  // open addressing: offset + 1 of a line, 0 for none
};

}  // namespace wl::thesaurus
