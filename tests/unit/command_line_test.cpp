// The command line of the Linux program (and what the Windows one will share), and the
// autostart entry that --autostart writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "main/autostart_entry.h"
#include "main/command_line.h"

namespace wl {
namespace {

namespace fs = std::filesystem;

Invocation Parse(std::vector<std::string_view> args) {
  return ParseCommandLine(args);
}

struct ActionCase {
  std::string name;
  std::vector<std::string_view> args;
  Action action;
};

class CommandLine : public testing::TestWithParam<ActionCase> {};

TEST_P(CommandLine, ChoosesTheAction) {
  const Invocation invocation = Parse(GetParam().args);
  EXPECT_EQ(invocation.action, GetParam().action) << invocation.problem;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    testing::Values(
        ActionCase{"NoOptionStartsAsAlways", {}, Action::Start},
        ActionCase{"Tray", {"--tray"}, Action::StartInTray},
        ActionCase{"Help", {"--help"}, Action::ShowHelp},
        ActionCase{"ShortHelp", {"-h"}, Action::ShowHelp},
        ActionCase{"Version", {"--version"}, Action::ShowVersion},
        ActionCase{"AutostartOn", {"--autostart", "on"}, Action::AutostartOn},
        ActionCase{"AutostartOff", {"--autostart", "off"}, Action::AutostartOff},
        ActionCase{"AutostartWithEquals", {"--autostart=on"}, Action::AutostartOn},
        ActionCase{"Gesture", {"--gesture"}, Action::Gesture},
        ActionCase{"PrintSwayConfig", {"--print-sway-config"}, Action::PrintSwayConfig},
        // --help and --version answer where they stand, whatever follows.
        ActionCase{"HelpBeforeAnUnknownOption", {"--help", "--bogus"}, Action::ShowHelp},
        ActionCase{"VersionAfterTray", {"--tray", "--version"}, Action::ShowVersion},
        ActionCase{"UnknownOptionBeforeHelp", {"--bogus", "--help"}, Action::Refuse}),
    [](const auto& info) { return info.param.name; });

struct RefusalCase {
  std::string name;
  std::vector<std::string_view> args;
  std::string problem;
};

class RefusedCommandLine : public testing::TestWithParam<RefusalCase> {};

// The problem names what the user typed, as typed.
TEST_P(RefusedCommandLine, SaysWhatIsWrong) {
  const Invocation invocation = Parse(GetParam().args);
  EXPECT_EQ(invocation.action, Action::Refuse);
  EXPECT_EQ(invocation.problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, RefusedCommandLine,
    testing::Values(
        RefusalCase{"UnknownOption", {"--bogus"}, "unknown option '--bogus'"},
        RefusalCase{"UnknownShortOption", {"-t"}, "unknown option '-t'"},
        RefusalCase{"OptionThatOnlyBeginsLikeOne", {"--autostartx"},
                    "unknown option '--autostartx'"},
        RefusalCase{"Argument", {"file.txt"}, "unexpected argument 'file.txt'"},
        RefusalCase{"AutostartWithoutValue", {"--autostart"}, "'--autostart' needs 'on' or 'off'"},
        RefusalCase{"AutostartWithOtherValue", {"--autostart", "yes"},
                    "'--autostart' takes 'on' or 'off', not 'yes'"},
        RefusalCase{"AutostartWithEmptyValue", {"--autostart="},
                    "'--autostart' takes 'on' or 'off', not ''"},
        RefusalCase{"TwoOptions", {"--tray", "--autostart", "on"},
                    "'--tray' and '--autostart' cannot be given together"},
        RefusalCase{"GestureWithAnotherOption", {"--gesture", "--tray"},
                    "'--gesture' and '--tray' cannot be given together"}),
    [](const auto& info) { return info.param.name; });

// sway runs the program on the press and swallows the release: a release that reached the
// program under the pointer would arrive there without its press.
TEST(SwayConfig, BindsThePressToTheGestureAndSwallowsTheRelease) {
  const std::string config = SwayConfig("/usr/lib/wordlark/wordlark");
  EXPECT_NE(config.find("\nbindsym --whole-window Mod1+button3 exec /usr/lib/wordlark/wordlark "
                        "--gesture\n"),
            std::string::npos)
      << config;
  EXPECT_NE(config.find("\nbindsym --whole-window --release Mod1+button3 nop\n"),
            std::string::npos)
      << config;
}

// --- The autostart entry --------------------------------------------------------------------

struct PathCase {
  std::string name;
  const char* configHome;
  const char* home;
  const char* expected;  // nullptr: no path
};

class AutostartPath : public testing::TestWithParam<PathCase> {};

TEST_P(AutostartPath, FollowsTheBaseDirectories) {
  const auto path = autostart::EntryPath(GetParam().configHome, GetParam().home);
  if (GetParam().expected == nullptr) {
    EXPECT_FALSE(path.has_value()) << *path;
  } else {
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, fs::path(GetParam().expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Environment, AutostartPath,
    testing::Values(
        PathCase{"ConfigHomeSet", "/c", "/h", "/c/autostart/wordlark.desktop"},
        PathCase{"ConfigHomeUnset", nullptr, "/h", "/h/.config/autostart/wordlark.desktop"},
        PathCase{"ConfigHomeEmpty", "", "/h", "/h/.config/autostart/wordlark.desktop"},
        PathCase{"ConfigHomeRelativeIsInvalid", "conf", "/h",
                 "/h/.config/autostart/wordlark.desktop"},
        PathCase{"NoHomeAtAll", nullptr, nullptr, nullptr},
        PathCase{"RelativeHome", nullptr, "h", nullptr}),
    [](const auto& info) { return info.param.name; });

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The entry is a desktop entry that starts the program in the tray, and a session that no
// longer finds the program skips it.
TEST(AutostartEntry, StartsTheProgramInTheTray) {
  std::istringstream text(autostart::EntryText());
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "[Desktop Entry]");
  for (const char* line : {"Type=Application", "Exec=wordlark --tray", "TryExec=wordlark"}) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

class AutostartFile : public testing::Test {
 protected:
  AutostartFile() {
    std::string pattern = (fs::temp_directory_path() / "wordlark-autostart-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
  }
  ~AutostartFile() override { fs::remove_all(root_); }

  fs::path root_;
};

// A fresh account has neither ~/.config nor its autostart folder: both are made, for the
// owner only.
TEST_F(AutostartFile, OnMakesTheMissingFoldersForTheOwner) {
  const fs::path entry = root_ / ".config" / "autostart" / "wordlark.desktop";
  autostart::Enable(entry);
  EXPECT_EQ(ReadAll(entry), autostart::EntryText());
  for (const fs::path& folder : {entry.parent_path(), entry.parent_path().parent_path()}) {
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  }
}

TEST_F(AutostartFile, OnReplacesAnOlderEntryAndOffRemovesIt) {
  const fs::path entry = root_ / "wordlark.desktop";
  std::ofstream(entry) << "[Desktop Entry]\nExec=an older wordlark with a longer command line\n";
  autostart::Enable(entry);
  EXPECT_EQ(ReadAll(entry), autostart::EntryText());
  autostart::Disable(entry);
  EXPECT_FALSE(fs::exists(entry));
  EXPECT_NO_THROW(autostart::Disable(entry)) << "off when it is already off";
}

// The program tells the path of the failure (this one or one inside it) and its reason.
void ExpectFailureAt(const fs::path& path, const std::function<void()>& step) {
  try {
    step();
    ADD_FAILURE() << "no failure at " << path;
  } catch (const fs::filesystem_error& failure) {
    EXPECT_TRUE(failure.path1().string().starts_with(path.string())) << failure.what();
    EXPECT_TRUE(failure.code()) << failure.what();
  }
}

TEST_F(AutostartFile, FailuresTellWhereAndWhy) {
  std::ofstream(root_ / "config") << "a file where a folder should be";
  const fs::path underAFile = root_ / "config" / "autostart" / "wordlark.desktop";
  ExpectFailureAt(root_ / "config", [&] { autostart::Enable(underAFile); });
  const fs::path aFolder = root_ / "wordlark.desktop";
  fs::create_directories(aFolder / "inside");
  ExpectFailureAt(aFolder, [&] { autostart::Enable(aFolder); });
  ExpectFailureAt(aFolder, [&] { autostart::Disable(aFolder); });
}

}  // namespace
}  // namespace wl
