// The thesaurus files: a data file of entries ("word|number of meanings", then one line per
// meaning: "(part of speech)|term|term..."), and an index of "word|byte offset" lines sorted
// by their bytes. Both begin with the name of their encoding; the index's second line holds
// the number of entries. Both are mapped, not read: a lookup binary-searches the index and
// touches only the pages it passes, so opening takes microseconds whatever the file's size.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thesaurus/encoding.h"

namespace wl::thesaurus {

// A file's bytes, the path that failures name, and what keeps the bytes alive.
struct FileBytes {
  std::string path;
  std::string_view bytes;
  std::shared_ptr<const void> owner;
  std::string_view head = {};  // a copy of the first bytes, if at hand: see MappedFile::Head
};

// One entry as the data file holds it, its meanings not yet decoded.
struct RawEntry {
  std::string_view word;  // in the file's encoding
  int32_t meaningCount = 0;
  size_t offset = 0;          // of the entry's first line in the data file
  std::string_view meanings;  // the meaning lines
};

struct Meaning {
  std::u16string partOfSpeech;        // as the file has it, e.g. "(adj)"
  std::vector<std::u16string> terms;  // in file order, notes stripped, antonyms left out
};

// Every member throws wl::Failure naming the file and the line when the files are damaged.
class ThesaurusFile {
 public:
  // The data file; its index has the same name ending in ".idx" instead of ".dat".
  static std::shared_ptr<const ThesaurusFile> Open(const std::string& dataPath);
  static std::string IndexPathFor(const std::string& dataPath);

  ThesaurusFile(FileBytes index, FileBytes data);

  // The entry of a word spelled exactly as the index spells it; nullopt when there is none.
  std::optional<RawEntry> Find(std::u16string_view word) const;
  // Meaning `index` (from 0) of an entry that Find returned.
  Meaning ReadMeaning(const RawEntry& entry, int32_t index) const;
  std::u16string WordOf(const RawEntry& entry) const;

 private:
  RawEntry EntryAt(uint64_t offset, std::string_view indexWord, size_t indexLineStart) const;

  FileBytes index_;
  FileBytes data_;
  Encoding encoding_;
  std::string_view body_;  // the index's "word|offset" lines
};

}  // namespace wl::thesaurus
