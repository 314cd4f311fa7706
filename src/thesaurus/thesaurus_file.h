// The thesaurus files: a data file of entries ("word|number of meanings", then one line per
// meaning: "(part of speech)|term|term..."), and an index of "word|byte offset" lines sorted
// by their bytes. Both begin with the name of their encoding; the index's second line holds
// the number of entries. The index is mapped, not read: a lookup binary-searches it and touches
// only the pages it passes, so opening takes microseconds whatever the file's size. Entries
// are read from the data file as they are found, so a file shortened underneath reads as
// damaged instead of faulting.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "thesaurus/encoding.h"
#include "thesaurus/mapped_file.h"

namespace wl::thesaurus {

// The index's bytes, the path that failures name, and what keeps the bytes alive.
struct FileBytes {
  std::string path;
  std::string_view bytes;
  std::shared_ptr<const void> owner;
  std::string_view head = {};  // a copy of the first bytes, if at hand: see MappedFile::Head
  std::optional<FileIdentity> identity = {};  // at opening, for a file on disk
};

// One entry as the data file holds it, its meanings not yet decoded. Some indexes list a word
// more than once, each time with an entry of its own in the data file: they count as one.
// The entry owns its text, so it stays readable whatever happens to the file afterwards.
struct RawEntry {
  struct Part {
    uint64_t offset = 0;          // of the part's first line in the data file
    uint64_t meaningsOffset = 0;  // of its first meaning line
    int32_t meaningCount = 0;
    std::string meanings;  // its meaning lines
  };
  std::string word;  // in the file's encoding
  int32_t meaningCount = 0;
  std::vector<Part> parts;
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

  ThesaurusFile(FileBytes index, const std::string& dataPath);

  // Whether either file was replaced or rewritten since it was opened. A file that is gone
  // counts as unchanged: what is open still reads as it was.
  bool Changed() const;
  const std::string& DataPath() const { return dataPath_; }

  // The entry of a word spelled exactly as the index spells it; nullopt when there is none.
  std::optional<RawEntry> Find(std::u16string_view word) const;
  // Meaning `index` (from 0) of an entry that Find returned.
  Meaning ReadMeaning(const RawEntry& entry, int32_t index) const;
  // Each meaning's part of speech in the file's bytes ("(noun)"), in meaning order: what
  // ordering the meanings needs, without decoding their terms.
  std::vector<std::string_view> PartsOfSpeech(const RawEntry& entry) const;
  std::u16string WordOf(const RawEntry& entry) const;

 private:
  struct IndexLine {
    std::string_view word;
    std::string_view offset;
    size_t start = 0;  // in body_
    size_t end = 0;    // where its line break is, or the end of body_
  };
  // The "word|offset" line beginning at `start`; nullopt for the blank lines that may end
  // the file.
  std::optional<IndexLine> IndexLineAt(size_t start) const;
  std::optional<IndexLine> FirstLineOf(std::string_view key) const;
  // The entry the line points at; nullopt when reading it would spend more than `budget`
  // bytes, which it takes from.
  std::optional<RawEntry::Part> EntryAt(const IndexLine& line, size_t& budget) const;
  size_t IndexOffset(const IndexLine& line) const;
  std::string_view IndexHeader(size_t lines) const;
  Encoding IndexEncoding() const;
  [[noreturn]] void IndexDamaged(size_t offset, const std::u16string& what) const;
  [[noreturn]] void DataDamaged(uint64_t offset, const std::u16string& what) const;

  FileBytes index_;
  std::string dataPath_;
  ReadableFile data_;
  Encoding encoding_;
  std::string_view body_;  // the index's "word|offset" lines
};

}  // namespace wl::thesaurus
