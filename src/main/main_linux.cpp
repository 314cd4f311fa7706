// The Linux program: the Qt desktop on X11 (or, in a Wayland session whose compositor offers
// what the gesture needs, the Wayland parts under Qt's windows), the embedded thesaurus in the
// word processor's place with its Qt dialog, and the program over them. A failure to start is told on the
// standard error and, where the display works, in a box; the exit status is then 1. The
// command line is read first: its answers need no display. One program runs per user and
// display: a later start shows the running one's help window and ends.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/error_reporter.h"
#include "app/help_window.h"
#include "app/program.h"
#include "main/autostart_entry.h"
#include "main/command_line.h"
#include "platform/failure.h"
#include "platform/qt/desktop.h"
#include "platform/qt/instance_address.h"
#include "platform/qt/single_instance.h"
#include "platform/qt/thesaurus_dialog.h"
#include "platform/text.h"
#include "platform/wayland/desktop.h"
#include "thesaurus/application.h"

namespace {

constexpr int kFailedToStart = 1;
constexpr int kFailed = 1;

void TellOnStandardError(const std::string& description) {
  std::fprintf(stderr, "wordlark: %s\n", description.c_str());
}

std::string InstanceAddress() {
  return wl::qt::InstanceAddress(std::getenv("XDG_RUNTIME_DIR"), std::getenv("DISPLAY"), getuid());
}

template <typename Desktop>
int RunOn(Desktop& desktop, wl::StartMode mode) {
  const bool showHelp = mode == wl::StartMode::Normal;
  wl::qt::SingleInstance instance(InstanceAddress());
  if (instance.Claim(showHelp) == wl::qt::SingleInstance::Role::Later) {
    std::printf(showHelp ? "Wordlark is running already: its help window is shown.\n"
                         : "Wordlark is running already.\n");
    return 0;
  }
  wl::ProgramTexts texts = wl::BuiltInTexts();
  try {
    desktop.WatchKeyboard();
  } catch (const wl::Failure& failure) {
    TellOnStandardError(wl::Utf8(failure.Description()));
    wl::ErrorReporter(desktop.Facilities().boxes, texts.supportAddress).Report(failure);
    return kFailedToStart;
  }
  wl::Program program(
      desktop.Facilities(),
      [] { return wl::thesaurus::CreateApplication(wl::qt::MakeThesaurusDialog); },
      std::move(texts));
  instance.OnShowHelp([&program] { program.ShowHelp(); });
  if constexpr (requires { desktop.TakeGesture(); }) {
    instance.OnGesture([&desktop] { desktop.TakeGesture(); });
  }
  return program.Run(mode);
}

// In a Wayland session the Wayland parts are used where the compositor offers what they need;
// elsewhere the gesture reaches X11 programs only, as it always did.
std::unique_ptr<wl::wayland::Connection> WaylandConnection() {
  const char* display = std::getenv("WAYLAND_DISPLAY");
  if (!display || !*display) return nullptr;
  try {
    return std::make_unique<wl::wayland::Connection>();
  } catch (const wl::Failure& failure) {
    TellOnStandardError(wl::Utf8(failure.Description()) +
                        ": the gesture reaches X11 programs only");
    return nullptr;
  }
}

int Run(wl::StartMode mode) {
  if (auto connection = WaylandConnection()) {
    wl::wayland::Desktop desktop(wl::HelpWindowLayout(), std::move(connection));
    return RunOn(desktop, mode);
  }
  wl::qt::Desktop desktop(wl::HelpWindowLayout());
  return RunOn(desktop, mode);
}

// The binding of the compositor runs this for each gesture.
int HandGesture() {
  if (wl::qt::HandGestureToRunning(InstanceAddress())) return 0;
  TellOnStandardError("Wordlark is not running: start it first");
  return kFailed;
}

int PrintSwayConfig() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  std::fputs(wl::SwayConfig(program.string()).c_str(), stdout);
  return 0;
}

int Start(wl::StartMode mode) {
  try {
    return Run(mode);
  } catch (const wl::Failure& failure) {
    TellOnStandardError(wl::Utf8(failure.Description()));
  } catch (const std::exception& failure) {
    TellOnStandardError(failure.what());
  } catch (...) {
    TellOnStandardError("an unknown failure");
  }
  return kFailedToStart;
}

int SetAutostart(bool on) {
  const auto entry = wl::autostart::EntryPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
  if (!entry) {
    TellOnStandardError("cannot find your configuration folder: HOME is not set");
    return kFailed;
  }
  try {
    if (on) {
      wl::autostart::Enable(*entry);
      std::printf("Wordlark will start in the tray when you log in (%s).\n", entry->c_str());
    } else {
      wl::autostart::Disable(*entry);
      std::printf("Wordlark will not start when you log in.\n");
    }
  } catch (const std::filesystem::filesystem_error& failure) {
    TellOnStandardError(failure.path1().string() + ": " + failure.code().message());
    return kFailed;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const wl::Invocation invocation = wl::ParseCommandLine(args);
  switch (invocation.action) {
    case wl::Action::Start:
      return Start(wl::StartMode::Normal);
    case wl::Action::StartInTray:
      return Start(wl::StartMode::Tray);
    case wl::Action::ShowHelp:
      std::fputs(wl::HelpText().c_str(), stdout);
      return 0;
    case wl::Action::ShowVersion:
      std::printf("Wordlark %s\n", WORDLARK_VERSION);
      return 0;
    case wl::Action::AutostartOn:
      return SetAutostart(true);
    case wl::Action::AutostartOff:
      return SetAutostart(false);
    case wl::Action::Gesture:
      return HandGesture();
    case wl::Action::PrintSwayConfig:
      return PrintSwayConfig();
    case wl::Action::Refuse:
      break;
  }
  TellOnStandardError(invocation.problem);
  std::fprintf(stderr, "Try 'wordlark --help' for more information.\n");
  return wl::kUsageError;
}
