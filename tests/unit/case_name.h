// Names of parameterised cases as gtest wants them: "a quick program" -> "AQuickProgram".
#pragma once

#include <cctype>
#include <ostream>
#include <string>

namespace wl::test {

inline std::string CaseName(const std::string& name) {
  std::string out;
  bool wordStart = true;
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (!std::isalnum(u)) {
      wordStart = true;
      continue;
    }
    out += wordStart ? static_cast<char>(std::toupper(u)) : c;
    wordStart = false;
  }
  return out;
}

// For INSTANTIATE_TEST_SUITE_P: each case names itself by its `name`.
inline constexpr auto kByName = [](const auto& info) { return CaseName(info.param.name); };

// A failing case prints as its name, not as bytes. In the unnamed namespace that the test
// files' case structs share, where gtest looks for it.
namespace {
template <class Case>
concept NamedCase = requires(const Case& c) {
  c.name;
};

template <NamedCase Case>
void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name;
}
}  // namespace

}  // namespace wl::test
