#include "thesaurus/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/failure.h"
#include "thesaurus/encoding.h"

namespace wl::thesaurus {
namespace {

constexpr size_t kHeadSize = 256;

[[noreturn]] void Fail(const std::string& path, int error) {
  throw Failure(FailureKind::ThesaurusDataDamaged,
                u"The thesaurus file " + FromUtf8Lenient(path) + u" cannot be read: " +
                    FromUtf8Lenient(std::strerror(error)) + u".");
}

FileIdentity IdentityFrom(const struct stat& info) {
  return {static_cast<uint64_t>(info.st_dev), static_cast<uint64_t>(info.st_ino),
          static_cast<uint64_t>(info.st_size),
          static_cast<int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(other.Release()) {}
  Descriptor& operator=(Descriptor&&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// The file opened for reading, or a failure naming it. Non-blocking, so that a named pipe in
// the file's place cannot hang the program; anything but a regular file is refused.
Descriptor OpenRegularFile(const std::string& path, FileIdentity& identity) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) Fail(path, errno);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) Fail(path, errno);
  if (!S_ISREG(info.st_mode)) Fail(path, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
  identity = IdentityFrom(info);
  return file;
}

size_t ReadAtMost(int fd, char* buffer, size_t length, uint64_t offset) {
  size_t done = 0;
  while (done < length) {
    const ssize_t read = ::pread(fd, buffer + done, length - done, static_cast<off_t>(offset + done));
    if (read < 0 && errno == EINTR) continue;
    if (read <= 0) break;
    done += static_cast<size_t>(read);
  }
  return done;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return IdentityFrom(info);
}

MappedFile::MappedFile(const std::string& path) {
  Descriptor file = OpenRegularFile(path, identity_);
  size_ = static_cast<size_t>(identity_.size);
  if (size_ > 0) {
    data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file.Get(), 0);
    if (data_ == MAP_FAILED) {
      data_ = nullptr;
      Fail(path, errno);
    }
    // A lookup reads a few scattered lines: reading ahead would only fill memory.
    ::madvise(data_, size_, MADV_RANDOM);
  }
  head_.resize(std::min(size_, kHeadSize));
  head_.resize(ReadAtMost(file.Get(), head_.data(), head_.size(), 0));
}  // the mapping keeps the file

MappedFile::~MappedFile() {
  if (data_) ::munmap(data_, size_);
}

ReadableFile::ReadableFile(const std::string& path) {
  handle_ = OpenRegularFile(path, identity_).Release();
}

ReadableFile::~ReadableFile() { ::close(static_cast<int>(handle_)); }

std::string ReadableFile::ReadAt(uint64_t offset, size_t length) const {
  std::string bytes(length, '\0');
  bytes.resize(ReadAtMost(static_cast<int>(handle_), bytes.data(), length, offset));
  return bytes;
}

}  // namespace wl::thesaurus
