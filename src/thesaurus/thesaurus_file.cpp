#include "thesaurus/thesaurus_file.h"

#include <algorithm>
#include <limits>

#include "platform/failure.h"
#include "thesaurus/mapped_file.h"
#include "thesaurus/word_text.h"

namespace wl::thesaurus {
namespace {

constexpr size_t npos = std::string_view::npos;
// Far beyond any real entry, which has at most a few hundred meanings and tens of kilobytes,
// listed by its index at most a few times.
constexpr uint64_t kMostMeanings = 100000;
constexpr size_t kMostBytesRead = size_t{4} << 20;
constexpr size_t kMostIndexLines = 1024;

struct Line {
  std::string_view text;  // without its line break
  size_t next;            // where the following line begins, or the file's size
};

}  // namespace

// Outside the unnamed namespace only so that TextFrom's member of the same name can call it.
Line LineAt(std::string_view bytes, size_t start) {
  const size_t newline = bytes.find('\n', start);
  const size_t end = newline == npos ? bytes.size() : newline;
  std::string_view text = bytes.substr(start, end - start);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return {text, newline == npos ? bytes.size() : newline + 1};
}

namespace {

size_t LineNumber(std::string_view bytes, size_t offset) {
  return static_cast<size_t>(std::count(bytes.begin(), bytes.begin() + offset, '\n')) + 1;
}

std::u16string Number(uint64_t n) {
  const std::string digits = std::to_string(n);
  return std::u16string(digits.begin(), digits.end());
}

// A piece of the file quoted in a failure: short, and readable whatever its bytes.
std::u16string Quoted(std::string_view bytes) {
  constexpr size_t kLongest = 60;
  std::u16string text = FromUtf8Lenient(bytes.substr(0, kLongest));
  return u"\"" + text + (bytes.size() > kLongest ? u"...\"" : u"\"");
}

[[noreturn]] void Damaged(const std::string& path, uint64_t line, const std::u16string& what) {
  throw Failure(FailureKind::ThesaurusDataDamaged, u"The thesaurus file " +
                                                       FromUtf8Lenient(path) + u" is damaged at line " +
                                                       Number(line) + u": " + what + u".");
}

// The data file's text from an offset on, read a chunk at a time as lines are asked for:
// an entry is a few hundred bytes, and the file may have been shortened since it was opened.
// What it reads is taken from a budget; once that is spent it reads no more and says so.
class TextFrom {
 public:
  TextFrom(const ReadableFile& file, uint64_t offset, size_t& budget)
      : file_(file), offset_(offset), budget_(budget) {}

  const std::string& Bytes() const { return bytes_; }
  bool OverBudget() const { return overBudget_; }
  // Whether the text reaches `position`, reading on as far as needed.
  bool Has(size_t position) {
    while (position >= bytes_.size() && !atEnd_) ReadMore();
    return position < bytes_.size();
  }
  // The line beginning at `start`, read up to its line break or the file's end.
  Line LineAt(size_t start) {
    while (bytes_.find('\n', start) == npos && !atEnd_) ReadMore();
    return thesaurus::LineAt(bytes_, start);
  }

 private:
  void ReadMore() {
    const size_t chunk = std::min(std::max<size_t>(4096, bytes_.size()), budget_);
    if (chunk == 0) {
      atEnd_ = overBudget_ = true;
      return;
    }
    const std::string more = file_.ReadAt(offset_ + bytes_.size(), chunk);
    budget_ -= chunk;
    atEnd_ = more.size() < chunk;
    bytes_ += more;
  }

  const ReadableFile& file_;
  const uint64_t offset_;
  size_t& budget_;
  std::string bytes_;
  bool atEnd_ = false;
  bool overBudget_ = false;
};

std::optional<uint64_t> ParseNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 18) return std::nullopt;
  uint64_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  return n;
}

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The name on a file's first line; some files put a UTF-8 byte order mark before it.
std::string_view EncodingName(std::string_view head) {
  std::string_view name = LineAt(head, 0).text;
  if (name.starts_with("\xEF\xBB\xBF")) name.remove_prefix(3);
  return TrimSpaces(name);
}

// A meaning line begins with its part of speech ("(noun)", or "-" for none); a line such as
// "word|3" instead is the next entry, met when an entry claims more meanings than it has.
bool LooksLikeEntryHeader(std::string_view line) {
  if (line.empty() || line.front() == '(' || line.front() == '-') return false;
  const size_t bar = line.find('|');
  return bar != npos && line.find('|', bar + 1) == npos &&
         ParseNumber(line.substr(bar + 1)).has_value();
}

// "antonym" as thesauri of several languages write it: "antonyme", "Antonym", "antonimo",
// "antónimo", "антоним", "антонім".
bool IsAntonymNote(std::string_view note, const Encoding& encoding) {
  constexpr std::u16string_view kAntonym[] = {u"antonym", u"antonim", u"antónim", u"антоним",
                                              u"антонім"};
  // Most notes ("generic term", "ugs.") are told apart by their first letter.
  const char first = note.empty() ? '\0' : note.front();
  if (static_cast<unsigned char>(first) < 0x80 && first != 'a' && first != 'A') return false;
  std::u16string text;
  if (note.size() < 7 || !encoding.Decode(note, text)) return false;
  const std::u16string lower = LowerCase(text);
  return std::any_of(std::begin(kAntonym), std::end(kAntonym),
                     [&](std::u16string_view word) { return lower.starts_with(word); });
}

// A term without its trailing notes ("city (generic term)" is "city"); empty when the
// term is an antonym or nothing but a note.
std::string_view WithoutNotes(std::string_view term, const Encoding& encoding) {
  term = TrimSpaces(term);
  while (!term.empty() && term.back() == ')') {
    const size_t open = term.rfind('(');
    if (open == npos) break;
    if (IsAntonymNote(TrimSpaces(term.substr(open + 1, term.size() - open - 2)), encoding)) {
      return {};
    }
    term = TrimSpaces(term.substr(0, open));
  }
  return term;
}

}  // namespace

std::string ThesaurusFile::IndexPathFor(const std::string& dataPath) {
  constexpr std::string_view kData = ".dat";
  const bool named = dataPath.size() > kData.size() &&
                     dataPath.compare(dataPath.size() - kData.size(), kData.size(), kData) == 0;
  return (named ? dataPath.substr(0, dataPath.size() - kData.size()) : dataPath) + ".idx";
}

std::shared_ptr<const ThesaurusFile> ThesaurusFile::Open(const std::string& dataPath) {
  const std::string indexPath = IndexPathFor(dataPath);
  auto index = std::make_shared<const MappedFile>(indexPath);
  return std::make_shared<ThesaurusFile>(
      FileBytes{indexPath, index->Bytes(), index, index->Head(), index->Identity()}, dataPath);
}

ThesaurusFile::ThesaurusFile(FileBytes index, const std::string& dataPath)
    : index_(std::move(index)), dataPath_(dataPath), data_(dataPath), encoding_(IndexEncoding()) {
  const std::string_view header = IndexHeader(2);
  const Line encodingLine = LineAt(header, 0);
  if (encodingLine.next >= index_.bytes.size()) {
    IndexDamaged(index_.bytes.size(), u"the file ends before the number of its entries");
  }
  const Line countLine = LineAt(header, encodingLine.next);
  if (!ParseNumber(TrimSpaces(countLine.text))) {
    IndexDamaged(encodingLine.next,
                 u"expected the number of entries, found " + Quoted(countLine.text));
  }
  // The end of the body is left as it is: looking at it would cost a page fault at every
  // open. Find passes over blank lines at the end.
  body_ = index_.bytes.substr(countLine.next);

  const std::string dataHead = data_.ReadAt(0, 256);
  if (dataHead.empty()) DataDamaged(0, u"the file is empty");
  const std::string_view dataEncoding = EncodingName(dataHead);
  if (!Encoding::Named(dataEncoding)) {
    DataDamaged(0, Quoted(dataEncoding) + u" is not an encoding Wordlark can read");
  }
  if (!(*Encoding::Named(dataEncoding) == encoding_)) {
    DataDamaged(0, u"its encoding " + Quoted(dataEncoding) +
                       u" differs from the encoding of its index " + FromUtf8Lenient(index_.path));
  }
}

Encoding ThesaurusFile::IndexEncoding() const {
  if (index_.bytes.empty()) IndexDamaged(0, u"the file is empty");
  const std::string_view name = EncodingName(IndexHeader(1));
  const auto encoding = Encoding::Named(name);
  if (!encoding) IndexDamaged(0, Quoted(name) + u" is not an encoding Wordlark can read");
  return *encoding;
}

bool ThesaurusFile::Changed() const {
  const auto changed = [](const std::string& path, const std::optional<FileIdentity>& opened) {
    const std::optional<FileIdentity> now = IdentityOf(path);
    return opened && now && *now != *opened;
  };
  return changed(index_.path, index_.identity) || changed(dataPath_, data_.Identity());
}

// Where the index's first lines can be read: from the copy of its head when they lie in it,
// else from the mapping.
std::string_view ThesaurusFile::IndexHeader(size_t lines) const {
  size_t position = 0;
  size_t complete = 0;
  for (; complete < lines; ++complete) {
    const size_t newline = index_.head.find('\n', position);
    if (newline == npos) break;
    position = newline + 1;
  }
  return complete == lines || index_.head.size() == index_.bytes.size() ? index_.head
                                                                         : index_.bytes;
}

void ThesaurusFile::IndexDamaged(size_t offset, const std::u16string& what) const {
  Damaged(index_.path, LineNumber(index_.bytes, offset), what);
}

// The line number is counted through the file: only a failure needs it.
void ThesaurusFile::DataDamaged(uint64_t offset, const std::u16string& what) const {
  constexpr size_t kChunk = 1 << 16;
  uint64_t line = 1;
  for (uint64_t at = 0; at < offset; at += kChunk) {
    const std::string chunk = data_.ReadAt(at, static_cast<size_t>(std::min<uint64_t>(kChunk, offset - at)));
    line += static_cast<uint64_t>(std::count(chunk.begin(), chunk.end(), '\n'));
    if (chunk.empty()) break;
  }
  Damaged(dataPath_, line, what);
}

std::optional<RawEntry> ThesaurusFile::Find(std::u16string_view word) const {
  const std::optional<std::string> key = encoding_.Encode(word);
  if (!key || key->empty()) return std::nullopt;
  const std::optional<IndexLine> first = FirstLineOf(*key);
  if (!first) return std::nullopt;

  // The word's other lines, if any, follow it in the sorted index. A damaged index may list
  // one word thousands of times: lines that point at an entry already taken add nothing, and
  // gathering stops at the limits, so such a lookup costs what a large real entry costs.
  RawEntry entry{std::string(first->word), 0, {}};
  uint64_t meanings = 0;
  size_t budget = kMostBytesRead;
  std::vector<std::string_view> offsetsTaken;
  std::optional<IndexLine> line = first;
  for (size_t scanned = 0; line && line->word == first->word && scanned < kMostIndexLines &&
                           meanings < kMostMeanings;
       ++scanned) {
    if (std::find(offsetsTaken.begin(), offsetsTaken.end(), line->offset) == offsetsTaken.end()) {
      offsetsTaken.push_back(line->offset);
      std::optional<RawEntry::Part> part = EntryAt(*line, budget);
      if (!part) {
        if (entry.parts.empty()) {
          IndexDamaged(IndexOffset(*line), u"the entry " + Quoted(line->word) +
                                               u" is longer than any thesaurus entry");
        }
        break;
      }
      meanings += static_cast<uint64_t>(part->meaningCount);
      entry.parts.push_back(std::move(*part));
    }
    line = line->end < body_.size() ? IndexLineAt(line->end + 1) : std::nullopt;
  }
  entry.meaningCount = static_cast<int32_t>(std::min(meanings, kMostMeanings));
  return entry;
}

// The first of the key's lines, by binary search over byte offsets: each probe backs up to
// the start of its line, compares that line's word, and keeps the half where the first line
// at or after the key must be.
std::optional<ThesaurusFile::IndexLine> ThesaurusFile::FirstLineOf(std::string_view key) const {
  size_t low = 0;
  size_t high = body_.size();
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const size_t previousBreak = middle == 0 ? npos : body_.rfind('\n', middle - 1);
    const size_t start = previousBreak == npos ? 0 : previousBreak + 1;
    const std::optional<IndexLine> line = IndexLineAt(start);
    if (!line || key.compare(line->word) <= 0) {
      high = start;
    } else {
      low = line->end + 1;
    }
  }
  if (low >= body_.size()) return std::nullopt;
  std::optional<IndexLine> line = IndexLineAt(low);
  if (!line || line->word != key) return std::nullopt;
  return line;
}

size_t ThesaurusFile::IndexOffset(const IndexLine& line) const {
  return static_cast<size_t>(body_.data() - index_.bytes.data()) + line.start;
}

std::optional<ThesaurusFile::IndexLine> ThesaurusFile::IndexLineAt(size_t start) const {
  const size_t lineBreak = body_.find('\n', start);
  IndexLine line{{}, {}, start, lineBreak == npos ? body_.size() : lineBreak};
  std::string_view text = body_.substr(start, line.end - start);
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  const size_t bar = text.rfind('|');
  if (bar == npos) {
    if (body_.find_first_not_of("\r\n", start) == npos) return std::nullopt;
    IndexDamaged(IndexOffset(line), u"expected \"word|offset\", found " + Quoted(text));
  }
  line.word = text.substr(0, bar);
  line.offset = text.substr(bar + 1);
  return line;
}

std::optional<RawEntry::Part> ThesaurusFile::EntryAt(const IndexLine& line, size_t& budget) const {
  const auto offset = ParseNumber(line.offset);
  if (!offset) {
    IndexDamaged(IndexOffset(line),
                 u"expected the offset of an entry, found " + Quoted(line.offset));
  }
  const auto pastTheEnd = [&] {
    IndexDamaged(IndexOffset(line), u"the entry " + Quoted(line.word) +
                                        u" lies past the end of " + FromUtf8Lenient(dataPath_));
  };
  if (*offset >= data_.Size()) pastTheEnd();
  // From the byte before the entry on, which must end the line before it.
  const uint64_t from = *offset > 0 ? *offset - 1 : 0;
  const size_t start = static_cast<size_t>(*offset - from);
  TextFrom text(data_, from, budget);
  if (!text.Has(start)) {
    if (text.OverBudget()) return std::nullopt;
    pastTheEnd();  // the file was shortened since it was opened
  }
  // A line cut short by the budget is no line to judge.
  const Line header = text.LineAt(start);
  if (text.OverBudget()) return std::nullopt;
  const size_t bar = header.text.rfind('|');
  if ((start > 0 && text.Bytes()[0] != '\n') || bar == npos ||
      header.text.substr(0, bar) != line.word) {
    IndexDamaged(IndexOffset(line), u"the entry " + Quoted(line.word) +
                                        u" is not where it points in " +
                                        FromUtf8Lenient(dataPath_));
  }
  const auto count = ParseNumber(header.text.substr(bar + 1));
  if (!count || *count > kMostMeanings) {
    DataDamaged(*offset, u"expected the number of meanings of " + Quoted(line.word) +
                             u", found " + Quoted(header.text.substr(bar + 1)));
  }

  size_t position = header.next;
  for (uint64_t i = 0; i < *count; ++i) {
    if (!text.Has(position)) {
      if (text.OverBudget()) return std::nullopt;
      DataDamaged(*offset, u"the entry " + Quoted(line.word) + u" has " + Number(*count) +
                               u" meanings, but the file ends after " + Number(i));
    }
    const Line meaning = text.LineAt(position);
    if (text.OverBudget()) return std::nullopt;
    if (LooksLikeEntryHeader(meaning.text)) {
      DataDamaged(from + position, u"the entry " + Quoted(line.word) + u" has " +
                                       Number(*count) + u" meanings, but another entry begins after " +
                                       Number(i));
    }
    position = meaning.next;
  }
  return RawEntry::Part{*offset, from + header.next, static_cast<int32_t>(*count),
                        text.Bytes().substr(header.next, position - header.next)};
}

Meaning ThesaurusFile::ReadMeaning(const RawEntry& entry, int32_t index) const {
  if (index < 0 || index >= entry.meaningCount) {
    throw Failure(u"The requested member of the collection does not exist.");
  }
  const RawEntry::Part* part = &entry.parts.front();
  while (index >= part->meaningCount) index -= (part++)->meaningCount;
  size_t position = 0;
  for (int32_t i = 0; i < index; ++i) position = LineAt(part->meanings, position).next;
  const std::string_view line = LineAt(part->meanings, position).text;
  const uint64_t lineOffset = part->meaningsOffset + position;

  const auto decode = [&](std::string_view bytes) {
    std::u16string text;
    if (!encoding_.Decode(bytes, text)) {
      DataDamaged(lineOffset, Quoted(bytes) + u" is not valid in the file's encoding " +
                                  Quoted(EncodingName(data_.ReadAt(0, 256))));
    }
    return text;
  };

  Meaning meaning;
  const size_t firstBar = std::min(line.find('|'), line.size());
  const std::string_view partOfSpeech = TrimSpaces(line.substr(0, firstBar));
  meaning.partOfSpeech = decode(partOfSpeech);
  // Some thesauri give a line of antonyms "(antonym)" in place of a part of speech.
  if (partOfSpeech.starts_with('(') && partOfSpeech.ends_with(')') &&
      IsAntonymNote(partOfSpeech.substr(1, partOfSpeech.size() - 2), encoding_)) {
    return meaning;
  }
  for (size_t fieldStart = firstBar + 1; fieldStart <= line.size();) {
    const size_t fieldEnd = std::min(line.find('|', fieldStart), line.size());
    const std::string_view term =
        WithoutNotes(line.substr(fieldStart, fieldEnd - fieldStart), encoding_);
    if (!term.empty()) meaning.terms.push_back(decode(term));
    fieldStart = fieldEnd + 1;
  }
  return meaning;
}

std::vector<std::string_view> ThesaurusFile::PartsOfSpeech(const RawEntry& entry) const {
  std::vector<std::string_view> labels;
  labels.reserve(static_cast<size_t>(entry.meaningCount));
  for (const RawEntry::Part& part : entry.parts) {
    size_t position = 0;
    for (int32_t i = 0; i < part.meaningCount; ++i) {
      const Line line = LineAt(part.meanings, position);
      labels.push_back(
          TrimSpaces(line.text.substr(0, std::min(line.text.find('|'), line.text.size()))));
      position = line.next;
    }
  }
  return labels;
}

std::u16string ThesaurusFile::WordOf(const RawEntry& entry) const {
  std::u16string word;
  if (!encoding_.Decode(entry.word, word)) {
    DataDamaged(entry.parts.front().offset,
            Quoted(entry.word) + u" is not valid in the file's encoding");
  }
  return word;
}

}  // namespace wl::thesaurus
