#include "thesaurus/mapped_file.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "platform/failure.h"
#include "platform/text.h"
#include "thesaurus/encoding.h"

namespace wl::thesaurus {
namespace {

constexpr size_t kHeadSize = 256;

std::wstring WidePath(const std::string& path) {
  const std::u16string text = FromUtf8Lenient(path);
  return std::wstring(text.begin(), text.end());
}

std::u16string SystemReason(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::u16string reason(reinterpret_cast<const char16_t*>(text), length);
  LocalFree(text);
  while (!reason.empty() && (reason.back() == u'\n' || reason.back() == u'\r' ||
                             reason.back() == u' ' || reason.back() == u'.')) {
    reason.pop_back();
  }
  // Wine has texts for few codes; the number still tells.
  return reason.empty() ? u"error " + Utf16(std::to_string(error)) : reason;
}

[[noreturn]] void Fail(const std::string& path, DWORD error) {
  throw Failure(FailureKind::ThesaurusDataDamaged, u"The thesaurus file " + FromUtf8Lenient(path) +
                                                       u" cannot be read: " + SystemReason(error) +
                                                       u".");
}

uint64_t Ticks(const FILETIME& time) {
  return (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// The thesaurus asks at every lookup whether its files changed. Windows tells a file's index
// only through an open handle, and opening costs several calls (and a virus scanner's look)
// each time; the attributes come in one call. So a file's identity is its size, the time it was
// last written and the time it was made, which stands in for the file index: a file put in the
// old one's place was made later. The volume is the path's, which does not change.
FileIdentity IdentityFrom(const FILETIME& created, const FILETIME& written, DWORD sizeHigh,
                          DWORD sizeLow) {
  return {0, Ticks(created), (static_cast<uint64_t>(sizeHigh) << 32) | sizeLow,
          static_cast<int64_t>(Ticks(written))};
}

FileIdentity IdentityFrom(const BY_HANDLE_FILE_INFORMATION& info) {
  return IdentityFrom(info.ftCreationTime, info.ftLastWriteTime, info.nFileSizeHigh,
                      info.nFileSizeLow);
}

// A kernel handle closed when it goes out of scope.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (Valid()) CloseHandle(handle_);
  }
  Handle(Handle&& other) noexcept : handle_(other.Release()) {}
  Handle& operator=(Handle&&) = delete;
  bool Valid() const { return handle_ && handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  HANDLE Release() { return std::exchange(handle_, INVALID_HANDLE_VALUE); }

 private:
  HANDLE handle_;
};

// The file opened for reading, or a failure naming it. Others may go on reading, writing and
// replacing it meanwhile, as they can on other systems; anything but a file on a disk (a
// folder, a pipe, a device) is refused.
Handle OpenRegularFile(const std::string& path, FileIdentity& identity) {
  Handle file(CreateFileW(WidePath(path).c_str(), GENERIC_READ,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr));
  if (!file.Valid()) Fail(path, GetLastError());
  if (GetFileType(file.Get()) != FILE_TYPE_DISK) Fail(path, ERROR_BAD_FILE_TYPE);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(file.Get(), &info)) Fail(path, GetLastError());
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) Fail(path, ERROR_DIRECTORY);
  identity = IdentityFrom(info);
  return file;
}

// Reads at the offset whatever the file pointer says: each read names its own position.
size_t ReadAtMost(HANDLE file, char* buffer, size_t length, uint64_t offset) {
  size_t done = 0;
  while (done < length) {
    OVERLAPPED at{};
    const uint64_t position = offset + done;
    at.Offset = static_cast<DWORD>(position);
    at.OffsetHigh = static_cast<DWORD>(position >> 32);
    const DWORD piece = static_cast<DWORD>(std::min<size_t>(length - done, 1u << 30));
    DWORD read = 0;
    if (!ReadFile(file, buffer + done, piece, &read, &at) || read == 0) break;
    done += read;
  }
  return done;
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA info{};
  if (!GetFileAttributesExW(WidePath(path).c_str(), GetFileExInfoStandard, &info)) {
    return std::nullopt;
  }
  return IdentityFrom(info.ftCreationTime, info.ftLastWriteTime, info.nFileSizeHigh,
                      info.nFileSizeLow);
}

MappedFile::MappedFile(const std::string& path) {
  Handle file = OpenRegularFile(path, identity_);
  if constexpr (sizeof(size_t) < sizeof(uint64_t)) {
    if (identity_.size > SIZE_MAX) Fail(path, ERROR_FILE_TOO_LARGE);
  }
  size_ = static_cast<size_t>(identity_.size);
  if (size_ > 0) {
    // An empty file cannot be mapped; neither needs one.
    const Handle mapping(CreateFileMappingW(file.Get(), nullptr, PAGE_READONLY, 0, 0, nullptr));
    if (!mapping.Valid()) Fail(path, GetLastError());
    data_ = MapViewOfFile(mapping.Get(), FILE_MAP_READ, 0, 0, size_);
    if (!data_) Fail(path, GetLastError());
  }
  head_.resize(std::min(size_, kHeadSize));
  head_.resize(ReadAtMost(file.Get(), head_.data(), head_.size(), 0));
}  // the view keeps the file and its mapping

MappedFile::~MappedFile() {
  if (data_) UnmapViewOfFile(data_);
}

// In the body: the identity is a member declared after the handle, so an initializer of the
// handle that filled it in would see it reset.
ReadableFile::ReadableFile(const std::string& path) {
  handle_ = reinterpret_cast<intptr_t>(OpenRegularFile(path, identity_).Release());
}

ReadableFile::~ReadableFile() {
  CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::string ReadableFile::ReadAt(uint64_t offset, size_t length) const {
  std::string bytes(length, '\0');
  bytes.resize(ReadAtMost(reinterpret_cast<HANDLE>(handle_), bytes.data(), length, offset));
  return bytes;
}

}  // namespace wl::thesaurus
