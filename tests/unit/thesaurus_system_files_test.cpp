// The thesaurus's files as each system gives them (posix/mapped_file.cpp,
// win32/mapped_file.cpp): the same tests run in the Linux unit tests and, for the Windows
// reader, under Wine (tests/e2e/wine). They open files mapped and read at offsets, refuse what
// is no readable file with a failure naming it, tell a rewritten file by its identity, and the
// reader on top of them rejects a damaged thesaurus as on every system. Self-contained: the
// Windows build has none of the Linux fixtures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/failure.h"
#include "platform/text.h"
#include "thesaurus/mapped_file.h"
#include "thesaurus/thesaurus.h"
#include "thesaurus/thesaurus_file.h"

namespace wl::test {
namespace {

using thesaurus::MappedFile;
using thesaurus::ReadableFile;

// A folder of its own in the system's temporary folder, removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::random_device random;
    do {
      path_ = std::filesystem::temp_directory_path() / ("wordlark-" + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  std::string Path(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return Path(name);
  }

 private:
  std::filesystem::path path_;
};

std::string Description(const std::function<void()>& call, FailureKind expectedKind) {
  try {
    call();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.Kind(), expectedKind);
    return Utf8(failure.Description());
  }
  return "no failure";
}

TEST(ThesaurusSystemFiles, OpenMappedAndReadAtOffsets) {
  TemporaryFolder folder;
  std::string bytes;
  for (int i = 0; bytes.size() < 70000; ++i) bytes += "line " + std::to_string(i) + "\n";
  const std::string path = folder.Write("big.idx", bytes);

  const MappedFile mapped(path);
  EXPECT_EQ(mapped.Bytes(), bytes);
  EXPECT_EQ(mapped.Head(), bytes.substr(0, mapped.Head().size()));
  EXPECT_GE(mapped.Head().size(), 64u);
  EXPECT_EQ(mapped.Identity().size, bytes.size());

  const ReadableFile readable(path);
  EXPECT_EQ(readable.Size(), bytes.size());
  EXPECT_EQ(readable.ReadAt(65536, 20), bytes.substr(65536, 20));
  EXPECT_EQ(readable.ReadAt(bytes.size() - 3, 10), bytes.substr(bytes.size() - 3))
      << "a read over the end is short";
  EXPECT_EQ(readable.ReadAt(bytes.size() + 100, 10), "");
  EXPECT_EQ(readable.ReadAll(), bytes);

  const MappedFile empty(folder.Write("empty.idx", ""));
  EXPECT_TRUE(empty.Bytes().empty());
  EXPECT_TRUE(empty.Head().empty());
}

TEST(ThesaurusSystemFiles, WhatIsNoReadableFileFailsNamingIt) {
  TemporaryFolder folder;
  std::filesystem::create_directory(folder.Path("folder.dat"));
  for (const std::string& path : {folder.Path("missing.dat"), folder.Path("folder.dat")}) {
    const std::string prefix = "The thesaurus file " + path + " cannot be read: ";
    for (const std::string& description :
         {Description([&] { MappedFile{path}; }, FailureKind::ThesaurusDataDamaged),
          Description([&] { ReadableFile{path}; }, FailureKind::ThesaurusDataDamaged)}) {
      EXPECT_EQ(description.rfind(prefix, 0), 0u) << description;
      EXPECT_GT(description.size(), prefix.size() + 1) << "the system's reason is told";
    }
  }
  EXPECT_FALSE(thesaurus::IdentityOf(folder.Path("missing.dat")).has_value());
}

// A package upgrade puts a new file in the old one's place; an editor writes it anew.
TEST(ThesaurusSystemFiles, ARewrittenFileHasAnotherIdentity) {
  TemporaryFolder folder;
  const std::string path = folder.Write("th_xx_v2.dat", "UTF-8\nold|1\n");
  const auto opened = thesaurus::IdentityOf(path);
  ASSERT_TRUE(opened.has_value());
  EXPECT_EQ(ReadableFile(path).Identity(), *opened);
  EXPECT_EQ(thesaurus::IdentityOf(path), opened) << "nothing changed";

  folder.Write("new.dat", "UTF-8\nnew|1\n(noun)|other\n");
  std::filesystem::rename(folder.Path("new.dat"), path);
  const auto replaced = thesaurus::IdentityOf(path);
  ASSERT_TRUE(replaced.has_value());
  EXPECT_NE(*replaced, *opened);

  folder.Write("th_xx_v2.dat", "UTF-8\n");
  EXPECT_NE(thesaurus::IdentityOf(path), replaced) << "written anew, shorter";
}

TEST(ThesaurusSystemFiles, ADamagedThesaurusIsRejectedNamingTheFileAndTheLine) {
  TemporaryFolder folder;
  const std::string data = folder.Write("th_xx_v2.dat", "UTF-8\nhappy|1\n(adj)|glad\n");
  const std::string index = folder.Write("th_xx_v2.idx", "UTF-8\n1\nhappy|6\n");
  {
    // Closed before the index is written again: Windows cuts no file that is mapped.
    const thesaurus::Thesaurus good(thesaurus::ThesaurusFile::Open(data), nullptr);
    EXPECT_EQ(good.LookUp(u"happy").Synonyms(0), std::vector<std::u16string>{u"glad"});
  }
  folder.Write("th_xx_v2.idx", "UTF-8\n1\nhappy|600\n");
  const std::string description = Description(
      [&] {
        const thesaurus::Thesaurus damaged(thesaurus::ThesaurusFile::Open(data), nullptr);
        damaged.LookUp(u"happy");
      },
      FailureKind::ThesaurusDataDamaged);
  EXPECT_EQ(description.rfind("The thesaurus file " + index + " is damaged at line 3: ", 0), 0u)
      << description;
}

}  // namespace
}  // namespace wl::test
