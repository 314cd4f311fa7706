// The text of a word as the user selected it: surrounding white space, letter case, and the
// case pattern that the synonyms follow.
#pragma once

#include <string>
#include <string_view>

namespace wl::thesaurus {

bool IsWhiteSpace(char16_t c);

// Without surrounding white space, and each run of inner white space made one space.
std::u16string CollapseWhiteSpace(std::u16string_view text);

std::u16string LowerCase(std::u16string_view text);
std::u16string UpperCase(std::u16string_view text);

enum class CasePattern {
  AsStored,     // lower case or mixed: synonyms stay as the thesaurus has them
  Capitalized,  // the first letter is upper case
  Upper,        // two letters or more, none in lower case
};

CasePattern PatternOf(std::u16string_view word);
std::u16string InPattern(std::u16string_view text, CasePattern pattern);

}  // namespace wl::thesaurus
