// Terminals: known by their window class, copied from without Ctrl+C, never pasted into; the
// chosen synonym goes onto the clipboard and the menu's header says so.
#include "popup/terminals.h"

#include "program_fixture.h"

namespace wl::test {
namespace {

using fake::MenuAnswer;

struct ClassCase {
  std::string name;
  std::vector<std::string> windowClass;
  TransferKeys keys;
};

class TerminalClasses : public ::testing::TestWithParam<ClassCase> {};

TEST_P(TerminalClasses, DecideHowTheSelectionIsCopiedAndWhereTheReplacementGoes) {
  EXPECT_EQ(TransferKeysFor(GetParam().windowClass), GetParam().keys);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalClasses,
    ::testing::Values(
        ClassCase{"xterm", {"xterm", "XTerm"}, kX11Terminal},
        ClassCase{"rxvt-unicode by its class", {"urxvt-x", "URxvt"}, kX11Terminal},
        ClassCase{"st with its colours", {"st-256color", "st-256color"}, kX11Terminal},
        ClassCase{"gnome-terminal's server", {"gnome-terminal-server", "Gnome-terminal"},
                  kX11Terminal},
        ClassCase{"any class with terminal in it", {"qterminal", "QTerminal"}, kX11Terminal},
        ClassCase{"a Wayland app id", {"org.gnome.Console"}, kX11Terminal},
        ClassCase{"Ghostty's app id in any case", {"com.mitchellh.Ghostty"}, kX11Terminal},
        ClassCase{"a Windows console", {"ConsoleWindowClass"}, kConsole},
        ClassCase{"Windows Terminal", {"CASCADIA_HOSTING_WINDOW_CLASS"}, kConsole},
        ClassCase{"PuTTY in any case", {"putty"}, kConsole},
        ClassCase{"an editor", {"mousepad", "Mousepad"}, TransferKeys{}},
        ClassCase{"a class that only begins like st", {"stellarium", "Stellarium"},
                  TransferKeys{}},
        ClassCase{"a class that holds st", {"firstclass", "Firstclass"}, TransferKeys{}},
        ClassCase{"notepad", {"Notepad"}, TransferKeys{}},
        ClassCase{"no class", {}, TransferKeys{}}),
    kByName);

// The whole gesture over a terminal that shows "a big dog" with "big" selected, the user
// letting go of Alt once the menu is up.
class TerminalGesture : public ProgramTest {
 protected:
  void SetUp() override {
    word.thesaurus = {{u"big", {{u"large", u"huge"}}}};
    Start();
    desktop.clipboard.OtherProgramCopiesText(u"copied earlier");
    Select(u"a ", u"big", u" dog");
    desktop.foreground.terminal = true;
  }

  void GestureChoosing(int synonym) {
    Gesture(MenuAnswer::Choose(Command::PasteSynonym, synonym,
                               [&] { desktop.keyboard.UserReleases(Key::Alt); }));
  }

  std::string KeysSent() const { return fake::Describe(desktop.keyboard.sent); }
};

// The selection is read as the desktop keeps it: no key reaches the terminal at all.
TEST_F(TerminalGesture, OnX11TheTerminalGetsNoKeyAndTheSynonymGoesOntoTheClipboard) {
  desktop.foreground.windowClass = {"xterm", "XTerm"};
  GestureChoosing(2);
  EXPECT_EQ(KeysSent(), "");
  EXPECT_EQ(LastMenu().front().caption, u"'big' (to the clipboard)");
  EXPECT_EQ(desktop.foreground.text, u"a big dog");
  EXPECT_EQ(desktop.clipboard.Held(), fake::Clipboard::TextFormats(u"huge"));
  EXPECT_TRUE(Boxes().empty());
}

// A console copies on Ctrl+Insert; its Ctrl+C would break. The Alt that the capture pressed
// again for the user is let go afterwards.
TEST_F(TerminalGesture, AConsoleCopiesOnCtrlInsertAndGetsNoPaste) {
  desktop.foreground.windowClass = {"ConsoleWindowClass"};
  GestureChoosing(1);
  EXPECT_EQ(desktop.foreground.shortcutsSeen, std::vector<std::string>{"Ctrl+Insert"});
  EXPECT_EQ(LastMenu().front().caption, u"'big' (to the clipboard)");
  EXPECT_EQ(desktop.foreground.text, u"a big dog");
  EXPECT_EQ(desktop.clipboard.Held(), fake::Clipboard::TextFormats(u"large"));
  EXPECT_FALSE(desktop.keyboard.Down(Key::Alt));
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
}

// Nothing chosen, or the thesaurus dialog closed on the selection as it was: what the user had
// on the clipboard stays.
TEST_F(TerminalGesture, WithNothingReplacedTheClipboardKeepsWhatItHeld) {
  desktop.foreground.windowClass = {"xterm", "XTerm"};
  Gesture();
  Gesture(MenuAnswer::Choose(Command::ThesaurusOnSelection));
  EXPECT_EQ(word.dialogOpenedOn.back(), u"big");
  EXPECT_EQ(desktop.clipboard.Held(), fake::Clipboard::TextFormats(u"copied earlier"));
}

// A terminal shows "(No text selected)" like any program when nothing is selected.
TEST_F(TerminalGesture, WithNothingSelectedTheHeaderIsTheUsualOne) {
  desktop.foreground.windowClass = {"xterm", "XTerm"};
  desktop.foreground.selectionLength = 0;
  Gesture();
  EXPECT_EQ(LastMenu().front().caption, u"(No text selected)");
}

}  // namespace
}  // namespace wl::test
