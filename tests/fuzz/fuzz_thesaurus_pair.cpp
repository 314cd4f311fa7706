// The thesaurus files as a lookup reads them: the input is the index, a NUL, the data file,
// a NUL, then words to look up (one a line). Only wl::Failure may come out, and nothing may
// read out of bounds (the index is a heap block of its exact size) or take long.
#include <memory>

#include "fuzz_input.h"
#include "platform/failure.h"
#include "thesaurus/encoding.h"
#include "thesaurus/thesaurus.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wl::thesaurus;
  const auto parts = wl::fuzz::Parts(data, size, 3);
  auto block = std::make_shared<std::string>(parts[0]);
  const std::string_view index(block->data(), block->size());
  try {
    const Thesaurus thesaurus(
        std::make_shared<ThesaurusFile>(FileBytes{"index", index, block, index.substr(0, 64)},
                                        wl::fuzz::ScratchFile("data", parts[1])),
        nullptr);
    std::string_view words = parts[2];
    while (!words.empty()) {
      const size_t end = std::min(words.find('\n'), words.size());
      try {
        const Lookup lookup = thesaurus.LookUp(FromUtf8Lenient(words.substr(0, end)));
        for (int32_t i = 0; i < lookup.MeaningCount(); ++i) {
          lookup.Synonyms(i);
          lookup.PartOfSpeech(i);
        }
      } catch (const wl::Failure&) {
      }
      words.remove_prefix(std::min(end + 1, words.size()));
    }
  } catch (const wl::Failure&) {
  }
  return 0;
}
