// A file mapped read-only into memory: its pages are read when first touched, so opening
// costs the same for a small file and a large one.
#pragma once

#include <string>
#include <string_view>

namespace wl::thesaurus {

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

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
  std::string head_;
};

}  // namespace wl::thesaurus
