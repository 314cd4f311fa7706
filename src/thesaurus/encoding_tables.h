// The single-byte encodings a thesaurus or dictionary file may declare.
#pragma once

#include <string_view>
#include <vector>

namespace wl::thesaurus {

inline constexpr char16_t kUndefinedByte = 0xFFFF;

struct SingleByteTable {
  std::vector<std::string_view> names;  // as files declare them; compared loosely
  const char16_t* upperHalf;            // bytes 0x80..0xFF; kUndefinedByte where none
};

const std::vector<SingleByteTable>& SingleByteTables();

}  // namespace wl::thesaurus
