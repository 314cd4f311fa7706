// The thesaurus's files as the system gives them. Another program may rewrite a file while
// Wordlark runs (a package upgrade, `cp` over it): reading a mapped page past a shortened
// file's new end is a fatal signal, so only what is searched often is mapped (an index), entry
// text is read through the file, and a file's identity tells when to open it again.
// One implementation per system: posix/mapped_file.cpp, win32/mapped_file.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wl::thesaurus {

// What changes when a file is replaced, shortened or rewritten in place.
struct FileIdentity {
  uint64_t volume = 0;
  uint64_t file = 0;  // inode, or the file index
  uint64_t size = 0;
  int64_t modified = 0;  // in the system's own unit
  bool operator==(const FileIdentity&) const = default;
};

// The file's identity now; nullopt when it is gone or cannot be read.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// A file mapped read-only into memory: its pages are read when first touched, so opening
// costs the same for a small file and a large one.
class MappedFile {
 public:
  // Throws wl::Failure naming the file and the system's reason.
  explicit MappedFile(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  std::string_view Bytes() const { return {static_cast<const char*>(data_), size_}; }
  // The first bytes, read at opening: the header lines parse from them without a page fault,
  // which costs tens of microseconds.
  std::string_view Head() const { return head_; }
  const FileIdentity& Identity() const { return identity_; }  // at opening

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
  std::string head_;
  FileIdentity identity_;
};

// A file read piece by piece at given offsets: a file shortened underneath reads short,
// never faults.
class ReadableFile {
 public:
  // Throws wl::Failure naming the file and the system's reason.
  explicit ReadableFile(const std::string& path);
  ~ReadableFile();
  ReadableFile(const ReadableFile&) = delete;
  ReadableFile& operator=(const ReadableFile&) = delete;

  // Up to `length` bytes from `offset`; fewer where the file ends.
  std::string ReadAt(uint64_t offset, size_t length) const;
  // The whole file as it is now.
  std::string ReadAll() const;
  uint64_t Size() const { return identity_.size; }  // at opening
  const FileIdentity& Identity() const { return identity_; }

 private:
  intptr_t handle_ = -1;  // a descriptor, or Windows' file handle
  FileIdentity identity_;
};

}  // namespace wl::thesaurus
