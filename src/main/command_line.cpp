#include "main/command_line.h"

#include <array>
#include <utility>

namespace wl {
namespace {

constexpr std::string_view kAutostart = "--autostart";

// The options without an argument.
constexpr std::array<std::pair<std::string_view, Action>, 6> kFlags = {{
    {"--tray", Action::StartInTray},
    {"--gesture", Action::Gesture},
    {"--print-sway-config", Action::PrintSwayConfig},
    {"--help", Action::ShowHelp},
    {"-h", Action::ShowHelp},
    {"--version", Action::ShowVersion},
}};

Invocation Refusal(std::string problem) {
  return {Action::Refuse, std::move(problem)};
}

std::string Quoted(std::string_view text) {
  return "'" + std::string(text) + "'";
}

// The action of one argument. The value of --autostart is the next argument (taken from
// `rest`) or follows an equals sign: --autostart=on.
Invocation ReadOption(std::string_view arg, std::span<const std::string_view>& rest) {
  for (const auto& [name, action] : kFlags) {
    if (arg == name) return {action, {}};
  }
  std::string_view value;
  if (arg == kAutostart) {
    if (rest.empty()) return Refusal(Quoted(kAutostart) + " needs 'on' or 'off'");
    value = rest.front();
    rest = rest.subspan(1);
  } else if (arg.starts_with(kAutostart) && arg[kAutostart.size()] == '=') {
    value = arg.substr(kAutostart.size() + 1);
  } else if (arg.starts_with('-')) {
    return Refusal("unknown option " + Quoted(arg));
  } else {
    return Refusal("unexpected argument " + Quoted(arg));
  }
  if (value == "on") return {Action::AutostartOn, {}};
  if (value == "off") return {Action::AutostartOff, {}};
  return Refusal(Quoted(kAutostart) + " takes 'on' or 'off', not " + Quoted(value));
}

}  // namespace

Invocation ParseCommandLine(std::span<const std::string_view> args) {
  Invocation chosen;
  std::string_view chosenBy;
  while (!args.empty()) {
    const std::string_view arg = args.front();
    args = args.subspan(1);
    Invocation read = ReadOption(arg, args);
    switch (read.action) {
      case Action::ShowHelp:
      case Action::ShowVersion:
      case Action::Refuse:
        return read;
      case Action::Start:
      case Action::StartInTray:
      case Action::AutostartOn:
      case Action::AutostartOff:
      case Action::Gesture:
      case Action::PrintSwayConfig:
        break;
    }
    if (!chosenBy.empty()) {
      return Refusal(Quoted(chosenBy) + " and " + Quoted(arg) + " cannot be given together");
    }
    chosen = std::move(read);
    chosenBy = arg;
  }
  return chosen;
}

std::string HelpText() {
  return "Usage: wordlark [OPTION]\n"
         "A thesaurus under the mouse pointer: select a word in any program, hold Alt and\n"
         "right-click it, and choose a synonym to put in its place.\n"
         "\n"
         "  --tray              start in the tray only: no help window, no thesaurus dialog\n"
         "  --autostart on|off  start Wordlark in the tray when you log in, or no longer\n"
         "  --gesture           show the synonym menu for the selection under the pointer,\n"
         "                      in the running Wordlark (for a binding of your desktop)\n"
         "  --print-sway-config print the lines for sway's configuration that make Alt and\n"
         "                      right-click the gesture on Wayland\n"
         "  -h, --help          show this help and exit\n"
         "  --version           show the version and exit\n"
         "\n"
         "Without an option, Wordlark starts with its help window and the thesaurus dialog.\n";
}

// The press runs the program; the release must be bound too, or it reaches the program under
// the pointer on its own.
std::string SwayConfig(std::string_view programPath) {
  return "# Wordlark: hold Alt and right-click a selected word for its synonyms.\n"
         "bindsym --whole-window Mod1+button3 exec " +
         std::string(programPath) +
         " --gesture\n"
         "bindsym --whole-window --release Mod1+button3 nop\n";
}

}  // namespace wl
