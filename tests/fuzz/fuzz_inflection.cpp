// The English inflection's own rules on any word: the regular forms of each kind, the bases
// English spelling reads in a word (each of which must make the word again), the irregular
// tables, and the kind of form between a word and its prefixes.
#include <cstdlib>

#include "thesaurus/encoding.h"
#include "thesaurus/english_forms.h"
#include "thesaurus/word_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wl::thesaurus;
  static const EnglishForms english;
  const std::u16string word =
      LowerCase(FromUtf8Lenient(std::string_view(reinterpret_cast<const char*>(data), size)));
  for (const FormKind kind :
       {FormKind::PastTense, FormKind::PastParticiple, FormKind::Progressive,
        FormKind::PluralOrThirdPerson, FormKind::Comparative, FormKind::Superlative}) {
    RegularForms(word, kind);
    english.Form(word, kind, WordClass::Verb);
  }
  for (const RegularBase& base : RegularBases(word)) {
    if (!SpellsAsRegularForm(word, base.base, base.kind)) std::abort();
  }
  english.Readings(word);
  MayBeInflected(word);
  for (size_t length = 0; length <= word.size(); ++length) KindOf(word, word.substr(0, length));
  return 0;
}
