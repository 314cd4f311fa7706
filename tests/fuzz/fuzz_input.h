// What the fuzz targets share: an input split into parts at NUL bytes, and a scratch file
// for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace wl::fuzz {

inline std::vector<std::string_view> Parts(const uint8_t* data, size_t size, size_t most) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < most) {
    const size_t nul = rest.find('\0');
    if (nul == std::string_view::npos) break;
    parts.push_back(rest.substr(0, nul));
    rest.remove_prefix(nul + 1);
  }
  parts.push_back(rest);
  parts.resize(most);
  return parts;
}

// A file of this process's own in the temporary folder, rewritten for each input.
inline std::string ScratchFile(const std::string& name, std::string_view bytes) {
  const std::string path = "/tmp/wordlark-fuzz-" + std::to_string(::getpid()) + "-" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace wl::fuzz
