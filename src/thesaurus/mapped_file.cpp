#include "thesaurus/mapped_file.h"

namespace wl::thesaurus {

std::string ReadableFile::ReadAll() const {
  // One byte more than the file had at opening: a short read tells at once that the end is
  // reached, and the string holds no more than the file.
  std::string bytes = ReadAt(0, Size() + 1);
  if (bytes.size() > Size()) {  // it has grown since: read on until nothing comes
    for (std::string more; !(more = ReadAt(bytes.size(), bytes.size())).empty();) bytes += more;
  }
  return bytes;
}

}  // namespace wl::thesaurus
