// The program's command line: what it is asked to do, read before any window exists, so that
// --help, --version and --autostart work without a display. Started without options, the
// program does exactly what it always did.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wl {

enum class Action {
  Start,         // no option: the help window, the startup thesaurus dialog, tray and hook
  StartInTray,   // --tray: tray and hook only, as the login start runs it
  ShowHelp,      // --help, -h
  ShowVersion,   // --version
  AutostartOn,   // --autostart on
  AutostartOff,  // --autostart off
  Gesture,          // --gesture: the running program takes the gesture (a compositor binding)
  PrintSwayConfig,  // --print-sway-config
  Refuse,        // anything else: the problem is told, with status kUsageError
};

struct Invocation {
  Action action = Action::Start;
  std::string problem;  // what is wrong with the command line, for Action::Refuse
};

// The exit status for a command line that is refused.
inline constexpr int kUsageError = 2;

// Reads the arguments after the program's name, left to right: --help and --version end the
// reading where they stand; one other option at most.
Invocation ParseCommandLine(std::span<const std::string_view> args);

// What --help prints.
std::string HelpText();

// What --print-sway-config prints: the two lines of sway's configuration that make Alt and the
// right button the gesture, running the program at `programPath`.
std::string SwayConfig(std::string_view programPath);

}  // namespace wl
