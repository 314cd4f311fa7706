// The thesaurus files: their encodings, the reader on well-formed files in every line-break
// style, and damaged files, which must give a failure naming the file and the line and must
// never crash or read past the end.
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>

#include "platform/failure.h"
#include "platform/text.h"
#include "thesaurus/encoding.h"
#include "thesaurus_fixture.h"

namespace wl::test {
namespace {

using thesaurus::Encoding;
using thesaurus::FileBytes;
using thesaurus::Thesaurus;
using thesaurus::ThesaurusFile;
using Synonyms = std::vector<std::u16string>;

TEST(ThesaurusEncoding, DecodesAndEncodesTheDeclaredEncoding) {
  const struct {
    const char* name;
    std::string bytes;
    std::u16string text;
  } cases[] = {
      {"UTF-8", "caf\xC3\xA9 \xF0\x9F\x98\x80", u"café 😀"},
      {"utf8", "\xD0\xB4\xD0\xBE\xD0\xBC", u"дом"},
      {"ISO8859-1", "caf\xE9 cr\xE8me", u"café crème"},
      {"iso-8859-1", "\xFF", u"ÿ"},
      {"ISO8859-15", "\xA4", u"€"},
      {"KOI8-R", "\xC4\xCF\xCD \xE4\xEF\xED", u"дом ДОМ"},
      {"ISO8859-2", "\xBF\xF3\xB3w", u"żółw"},
      {"windows-1250", "\xBF\xF3\xB3w", u"żółw"},
      {"microsoft-cp1251", "\xE4\xEE\xEC", u"дом"},
      {"CP1252", "\x80", u"€"},
      {"ISO8859-7", "\xE1\xE2", u"αβ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto encoding = Encoding::Named(c.name);
    ASSERT_TRUE(encoding.has_value());
    std::u16string text;
    EXPECT_TRUE(encoding->Decode(c.bytes, text));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(encoding->Encode(c.text), c.bytes);
  }
}

TEST(ThesaurusEncoding, RefusesWhatItCannotRepresent) {
  for (const char* name : {"EBCDIC-37", "", "UTF-16", "ISO8859"}) {
    EXPECT_FALSE(Encoding::Named(name).has_value()) << name;
  }
  const Encoding utf8 = Encoding::Utf8();
  for (const std::string bytes :
       {"\xC3", "ab\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xFF", "\x80", "\xF4\x90\x80\x80"}) {
    std::u16string text;
    EXPECT_FALSE(utf8.Decode(bytes, text)) << "bytes of length " << bytes.size();
  }
  std::u16string text;
  EXPECT_FALSE(Encoding::Named("CP1252")->Decode("\x81", text)) << "a byte it leaves undefined";
  EXPECT_FALSE(Encoding::Named("ISO8859-1")->Encode(u"дом").has_value());
  EXPECT_FALSE(utf8.Encode(u"a\xD800").has_value()) << "a lone surrogate";
}

struct EncodedCase {
  std::string encoding;
  std::vector<FixtureEntry> entries;
  std::u16string selection;
  Synonyms firstMeaning;
};

TEST(ThesaurusFileReader, ReadsFilesInSingleByteEncodings) {
  const EncodedCase cases[] = {
      {"ISO8859-1",
       {{"caf\xE9", {"(noun)|bistro|caf\xE9 cr\xE8me"}}},
       u"Café",
       {u"Bistro", u"Café crème"}},
      {"ISO8859-1",
       {{"caf\xE9", {"(noun)|bistro|caf\xE9 cr\xE8me"}}},
       u"CAFÉ",
       {u"BISTRO", u"CAFÉ CRÈME"}},
      {"KOI8-R",
       {{"\xC4\xCF\xCD", {"(noun)|\xDA\xC4\xC1\xCE\xC9\xC5|\xD6\xC9\xCC\xC9\xDD\xC5"}}},
       u"Дом",
       {u"Здание", u"Жилище"}},
      {"KOI8-R",
       {{"\xC4\xCF\xCD", {"(noun)|\xDA\xC4\xC1\xCE\xC9\xC5|\xD6\xC9\xCC\xC9\xDD\xC5"}}},
       u"дом",
       {u"здание", u"жилище"}},
  };
  for (const EncodedCase& c : cases) {
    SCOPED_TRACE(c.encoding + " " + Utf8(c.selection));
    ScratchFolder folder;
    const Thesaurus thesaurus(
        ThesaurusFile::Open(folder.WriteThesaurus("xx", BuildThesaurus(c.encoding, c.entries))),
        nullptr);
    const auto lookup = thesaurus.LookUp(c.selection);
    ASSERT_EQ(lookup.MeaningCount(), 1);
    EXPECT_EQ(lookup.Synonyms(0), c.firstMeaning);
  }
}

TEST(ThesaurusFileReader, EveryEntryIsFoundWhateverTheLineBreaksAndAByteOrderMark) {
  for (const std::string lineBreak : {"\n", "\r\n"}) {
    for (const bool finalBreak : {true, false}) {
      SCOPED_TRACE("line break of " + std::to_string(lineBreak.size()) +
                   (finalBreak ? " bytes" : " bytes, none at the end"));
      ThesaurusBytes files = BuildThesaurus("\xEF\xBB\xBFUTF-8", FixtureEntries(), lineBreak);
      if (!finalBreak) {
        files.index.resize(files.index.size() - lineBreak.size());
        files.data.resize(files.data.size() - lineBreak.size());
      }
      ScratchFolder folder;
      const auto file = ThesaurusFile::Open(folder.WriteThesaurus("xx", files));
      for (const FixtureEntry& entry : FixtureEntries()) {
        SCOPED_TRACE(entry.word);
        const auto raw = file->Find(Utf16(entry.word));
        ASSERT_TRUE(raw.has_value());
        EXPECT_EQ(file->WordOf(*raw), Utf16(entry.word));
        ASSERT_EQ(raw->meaningCount, static_cast<int32_t>(entry.meanings.size()));
        for (int32_t i = 0; i < raw->meaningCount; ++i) {
          const auto meaning = file->ReadMeaning(*raw, i);
          EXPECT_EQ(meaning.partOfSpeech,
                    Utf16(entry.meanings[i].substr(0, entry.meanings[i].find('|'))));
        }
      }
      EXPECT_FALSE(file->Find(u"runs").has_value());
    }
  }
}

// Two entries; "happy" at byte 6 and "run" at byte 42 of the data file.
constexpr char kGoodIndex[] = "UTF-8\n2\nhappy|6\nrun|42\n";
constexpr char kGoodData[] = "UTF-8\nhappy|2\n(adj)|glad\n(adj)|felicitous\nrun|1\n(verb)|go\n";

struct BrokenCase {
  const char* what;
  std::string index;
  std::string data;
  std::u16string word;
  bool blamesIndex;  // else the data file
  int line;
};

const BrokenCase kBrokenFiles[] = {
    {"an empty index", "", kGoodData, u"happy", true, 1},
    {"an index that ends after its encoding", "UTF-8\n", kGoodData, u"happy", true, 2},
    {"no number of entries", "UTF-8\ntwo\nhappy|6\nrun|42\n", kGoodData, u"happy", true, 2},
    {"an encoding we cannot read", "EBCDIC-37\n2\nhappy|6\nrun|42\n", kGoodData, u"happy", true, 1},
    {"an encoding line longer than what opening reads ahead",
     std::string(300, 'X') + "\n2\nhappy|6\nrun|42\n", kGoodData, u"happy", true, 1},
    {"an empty data file", kGoodIndex, "", u"happy", false, 1},
    {"the data in another encoding than its index", kGoodIndex, "ISO8859-1\nhappy|2\n(adj)|glad\n",
     u"happy", false, 1},
    {"an index line without its offset", "UTF-8\n2\nhappy\nrun|42\n", kGoodData, u"happy", true, 3},
    {"an offset that is no number", "UTF-8\n2\nhappy|6x\nrun|42\n", kGoodData, u"happy", true, 3},
    {"an offset past the end of the data", "UTF-8\n2\nhappy|6\nrun|4200\n", kGoodData, u"run", true,
     4},
    {"an offset at another entry", "UTF-8\n2\nhappy|42\nrun|42\n", kGoodData, u"happy", true, 3},
    {"an offset inside a line", "UTF-8\n2\nhappy|7\nrun|42\n", kGoodData, u"happy", true, 3},
    {"a meaning count that is no number", "UTF-8\n1\nhappy|6\n", "UTF-8\nhappy|two\n(adj)|glad\n",
     u"happy", false, 2},
    {"a meaning count too large to be true", "UTF-8\n1\nhappy|6\n",
     "UTF-8\nhappy|99999999999999999999\n(adj)|glad\n", u"happy", false, 2},
    {"a data file cut short inside an entry", "UTF-8\n1\nhappy|6\n",
     "UTF-8\nhappy|3\n(adj)|glad\n(adj)|felicitous\n", u"happy", false, 2},
    {"an entry that claims the next entry's lines", kGoodIndex,
     "UTF-8\nhappy|3\n(adj)|glad\n(adj)|felicitous\nrun|1\n(verb)|go\n", u"happy", false, 5},
    {"a term that is not valid UTF-8", kGoodIndex,
     "UTF-8\nhappy|2\n(adj)|gl\xFF\x64\n(adj)|felicitous\nrun|1\n(verb)|go\n", u"happy", false, 3},
};

TEST(ThesaurusFileReader, DamagedFilesFailNamingTheFileAndTheLine) {
  for (const BrokenCase& c : kBrokenFiles) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const std::string data = folder.WriteThesaurus("xx", {c.index, c.data});
    const std::string blamed = c.blamesIndex ? ThesaurusFile::IndexPathFor(data) : data;
    try {
      const Thesaurus thesaurus(ThesaurusFile::Open(data), nullptr);
      const auto lookup = thesaurus.LookUp(c.word);
      for (int32_t i = 0; i < lookup.MeaningCount(); ++i) lookup.Synonyms(i);
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Kind(), FailureKind::ThesaurusDataDamaged);
      EXPECT_EQ(Utf8(failure.Description())
                    .find("The thesaurus file " + blamed + " is damaged at line " +
                          std::to_string(c.line) + ": "),
                0u)
          << Utf8(failure.Description());
    }
  }
}

TEST(ThesaurusFileReader, AMissingFileFailsNamingIt) {
  ScratchFolder folder;
  const std::string data = folder.Write("th_xx_v2.dat", kGoodData);
  try {
    ThesaurusFile::Open(data);
    ADD_FAILURE() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Kind(), FailureKind::ThesaurusDataDamaged);
    EXPECT_EQ(Utf8(failure.Description()),
              "The thesaurus file " + folder.Path() +
                  "/th_xx_v2.idx cannot be read: No such file or directory.");
  }
}

// The index's bytes in a heap block of their exact size, so that a read past the end is a real
// fault (and one the address sanitizer reports). A short head, as opening reads ahead, holds
// the header lines of some files and not of others. The data file is read through the file.
FileBytes ExactBlock(const std::string& name, const std::string& bytes) {
  auto block = std::make_shared<std::vector<char>>(bytes.begin(), bytes.end());
  const std::string_view all(block->data(), block->size());
  return {name, all, block, all.substr(0, 12)};
}

// Opens the files and reads everything the program could ask of them; only wl::Failure may
// come out.
void ReadEverything(const std::string& index, const std::string& data,
                    const std::vector<FixtureEntry>& entries) {
  const ScratchFolder folder;
  try {
    const Thesaurus thesaurus(
        std::make_shared<ThesaurusFile>(ExactBlock("i", index), folder.Write("d", data)), nullptr);
    for (const FixtureEntry& entry : entries) {
      try {
        const auto lookup = thesaurus.LookUp(Utf16(entry.word));
        for (int32_t i = 0; i < lookup.MeaningCount(); ++i) {
          lookup.Synonyms(i);
          lookup.PartOfSpeech(i);
        }
      } catch (const Failure&) {
      }
    }
  } catch (const Failure&) {
  }
}

TEST(ThesaurusFileReader, CutAndCorruptedFilesNeverCrashOrReadPastTheEnd) {
  const std::vector<FixtureEntry> listedTwice = {{"aa", {"(noun)|one"}},
                                                 {"mid", {"(adj)|middle (antonym)"}},
                                                 {"aa", {"(verb)|two"}},
                                                 {"zz", {"(noun)|last"}},
                                                 {"zz", {"(antonym)|first"}}};
  for (const auto& entries : {FixtureEntries(), listedTwice}) {
    const ThesaurusBytes good = BuildThesaurus("UTF-8", entries);
    for (size_t length = 0; length < good.data.size(); ++length) {
      ReadEverything(good.index, good.data.substr(0, length), entries);
    }
    for (size_t length = 0; length < good.index.size(); ++length) {
      ReadEverything(good.index.substr(0, length), good.data, entries);
    }
    for (const char replacement : {'\n', '|', '\xFF', '(', '7', '\0'}) {
      for (size_t at = 0; at < good.data.size(); ++at) {
        std::string data = good.data;
        data[at] = replacement;
        ReadEverything(good.index, data, entries);
      }
      for (size_t at = 0; at < good.index.size(); ++at) {
        std::string index = good.index;
        index[at] = replacement;
        ReadEverything(index, good.data, entries);
      }
    }
  }
}

// An index that lists one word over and over (a file cut and pasted together): the lookup
// reads the entry once and stops gathering at its limits, instead of reading every copy.
// The time each lookup took is printed, for a look, not asserted.
TEST(ThesaurusFileReader, AnIndexListingOneWordOverAndOverStaysCheap) {
  std::string longMeanings;
  for (int i = 0; i < 1024; ++i) longMeanings += "(noun)|" + std::string(248, 'x') + "\n";
  std::string pastedData = "UTF-8\n";
  std::string pastedIndex = "UTF-8\n200000\n";
  for (int i = 0; i < 200000; ++i) {
    pastedIndex += "word|" + std::to_string(pastedData.size()) + "\n";
    pastedData += "word|1\n(adj)|brief\n";
  }
  const auto repeated = [](const std::string& line, int times) {
    std::string index = "UTF-8\n" + std::to_string(times) + "\n";
    for (int i = 0; i < times; ++i) index += line;
    return index + "zz|6\n";
  };
  const struct {
    const char* what;
    std::string index;
    std::string data;
    std::u16string firstSynonym;
    int32_t meanings;  // 0: as many as the limits let through
  } cases[] = {
      {"one line 10,000 times over a 256 KB entry", repeated("word|6\n", 10000),
       "UTF-8\nword|1024\n" + longMeanings, std::u16string(248, u'x'), 1024},
      {"one line 200,000 times over a short entry", repeated("word|6\n", 200000),
       "UTF-8\nword|1\n(adj)|brief\n", u"brief", 1},
      {"200,000 copies of a short entry, each indexed", pastedIndex, pastedData, u"brief", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    const Thesaurus thesaurus(ThesaurusFile::Open(folder.WriteThesaurus("xx", {c.index, c.data})),
                              nullptr);
    const auto start = std::chrono::steady_clock::now();
    const auto lookup = thesaurus.LookUp(u"word");
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(lookup.Found());
    EXPECT_EQ(lookup.Synonyms(0), Synonyms{c.firstSynonym});
    if (c.meanings > 0) {
      EXPECT_EQ(lookup.MeaningCount(), c.meanings);
    } else {
      EXPECT_LE(lookup.MeaningCount(), 1024);
    }
    std::printf("%-48s %5d meanings in %.2f ms\n", c.what, lookup.MeaningCount(),
                std::chrono::duration<double, std::milli>(took).count());
  }
}

// Another program rewrites the files while Wordlark runs: with `cp` or `>` over them (the same
// file, shortened, then written again), or by putting a new file in their place (a package
// upgrade). A lookup after that reads the new files; one made before keeps its own entries.
TEST(ThesaurusFileReader, FilesChangedUnderneathAreOpenedAgain) {
  const ThesaurusBytes before = BuildThesaurus("UTF-8", {{"happy", {"(adj)|glad"}},
                                                         {"run", {"(verb)|go"}}});
  const ThesaurusBytes after = BuildThesaurus("UTF-8", {{"happy", {"(adj)|cheerful|merry"}}});
  const std::map<std::string, std::function<void(const std::string& path, const std::string&)>>
      ways = {
          {"rewritten in place",
           [](const std::string& path, const std::string& bytes) {
             std::filesystem::resize_file(path, 0);
             std::ofstream(path, std::ios::binary | std::ios::in) << bytes;
           }},
          {"replaced by another file",
           [](const std::string& path, const std::string& bytes) {
             std::ofstream(path + ".new", std::ios::binary) << bytes;
             std::filesystem::rename(path + ".new", path);
           }},
      };
  for (const auto& [way, rewrite] : ways) {
    SCOPED_TRACE(way);
    ScratchFolder folder;
    const std::string data = folder.WriteThesaurus("xx", before);
    const Thesaurus thesaurus(ThesaurusFile::Open(data), nullptr);
    const auto earlier = thesaurus.LookUp(u"happy");

    rewrite(ThesaurusFile::IndexPathFor(data), after.index);
    rewrite(data, after.data);

    EXPECT_EQ(thesaurus.LookUp(u"happy").Synonyms(0), (Synonyms{u"cheerful", u"merry"}));
    EXPECT_FALSE(thesaurus.LookUp(u"run").Found());
    EXPECT_EQ(earlier.Synonyms(0), Synonyms{u"glad"});
  }
}

// Shortened and not (yet) written again, as `truncate` or a copy still under way leaves it:
// the lookup fails with a message, never with a fault, and so does every one after it until
// the file is whole again.
TEST(ThesaurusFileReader, AFileShortenedUnderneathFailsWithAMessage) {
  const ThesaurusBytes files = BuildThesaurus("UTF-8", {{"aa", {"(noun)|one"}},
                                                        {"zz", {"(noun)|last"}}});
  ScratchFolder folder;
  const std::string data = folder.WriteThesaurus("xx", files);
  const Thesaurus thesaurus(ThesaurusFile::Open(data), nullptr);
  ASSERT_TRUE(thesaurus.LookUp(u"zz").Found());

  std::filesystem::resize_file(data, files.data.size() / 2);
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      thesaurus.LookUp(u"zz");
      ADD_FAILURE() << "no failure";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Kind(), FailureKind::ThesaurusDataDamaged);
      EXPECT_EQ(Utf8(failure.Description()).find("The thesaurus file " + folder.Path()), 0u)
          << Utf8(failure.Description());
    }
  }
  std::ofstream(data, std::ios::binary) << files.data;
  EXPECT_TRUE(thesaurus.LookUp(u"zz").Found());
}

}  // namespace
}  // namespace wl::test
