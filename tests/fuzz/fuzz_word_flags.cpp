// The dictionary's own flag reading: the input is affix file lines (for the flag notation and
// its aliases), a NUL, a dictionary file, a NUL, then "word flag" questions, one a line.
#include "fuzz_input.h"
#include "thesaurus/word_flags.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wl::thesaurus;
  const auto parts = wl::fuzz::Parts(data, size, 3);
  FlagNotation notation;
  std::string_view affix = parts[0];
  while (!affix.empty()) {
    const size_t end = std::min(affix.find('\n'), affix.size());
    std::vector<std::string_view> tokens;
    std::string_view line = affix.substr(0, end);
    while (!line.empty()) {
      const size_t space = std::min(line.find(' '), line.size());
      if (space > 0) tokens.push_back(line.substr(0, space));
      line.remove_prefix(std::min(space + 1, line.size()));
    }
    if (!notation.Read(tokens)) return 0;
    affix.remove_prefix(std::min(end + 1, affix.size()));
  }
  const auto flags = WordFlags::Load(wl::fuzz::ScratchFile("dic", parts[1]), notation);
  if (!flags) return 0;
  std::string_view questions = parts[2];
  while (!questions.empty()) {
    const size_t end = std::min(questions.find('\n'), questions.size());
    const std::string_view line = questions.substr(0, end);
    const size_t space = std::min(line.find(' '), line.size());
    flags->Has(line.substr(0, space), line.substr(std::min(space + 1, line.size())));
    flags->Lists(line);
    questions.remove_prefix(std::min(end + 1, questions.size()));
  }
  return 0;
}
