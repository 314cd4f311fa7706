#include "popup/terminals.h"

#include <algorithm>

namespace wl {
namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

bool Matches(const TerminalClass& terminal, std::string_view name) {
  const size_t length = terminal.name.size();
  switch (terminal.match) {
    case Match::Whole:
      return SameLetters(name, terminal.name);
    case Match::Prefix:
      return name.size() >= length && SameLetters(name.substr(0, length), terminal.name);
    case Match::Anywhere:
      for (size_t at = 0; at + length <= name.size(); ++at) {
        if (SameLetters(name.substr(at, length), terminal.name)) return true;
      }
      return false;
  }
  return false;
}

}  // namespace

TransferKeys TransferKeysFor(const std::vector<std::string>& windowClass,
                             std::span<const TerminalClass> terminals) {
  for (const TerminalClass& terminal : terminals) {
    for (const std::string& name : windowClass) {
      if (Matches(terminal, name)) return terminal.keys;
    }
  }
  return {};
}

}  // namespace wl
