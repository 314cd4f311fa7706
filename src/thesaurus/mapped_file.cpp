#include "thesaurus/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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

}  // namespace

MappedFile::MappedFile(const std::string& path) {
  // Non-blocking, so that a named pipe in the file's place cannot hang the program.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) Fail(path, errno);
  struct stat info {};
  const bool statFailed = ::fstat(fd, &info) != 0;
  if (statFailed || !S_ISREG(info.st_mode)) {
    const int error = statFailed ? errno : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    Fail(path, error);
  }
  size_ = static_cast<size_t>(info.st_size);
  if (size_ > 0) {
    data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
    if (data_ == MAP_FAILED) {
      const int error = errno;
      data_ = nullptr;
      ::close(fd);
      Fail(path, error);
    }
    // A lookup reads a few scattered lines: reading ahead would only fill memory.
    ::madvise(data_, size_, MADV_RANDOM);
  }
  head_.resize(std::min(size_, kHeadSize));
  const ssize_t read = ::pread(fd, head_.data(), head_.size(), 0);
  head_.resize(read > 0 ? static_cast<size_t>(read) : 0);
  ::close(fd);  // the mapping keeps the file
}

MappedFile::~MappedFile() {
  if (data_) ::munmap(data_, size_);
}

}  // namespace wl::thesaurus
