// Startup, hiding to the tray, and every way of ending the program.
#include "program_fixture.h"

namespace wl::test {
namespace {

using fake::MenuAnswer;

class LifecycleTest : public ProgramTest {};

// What the user would see at the moment the startup's thesaurus dialog is open.
struct Moment {
  bool wordOpen;
  bool windowShown;
  bool trayIcon;
  bool hook;
};

TEST_F(LifecycleTest, StartupOpensWordShowsTheWindowAndTheDialogThenAddsTheIconAndTheHook) {
  std::optional<Moment> atDialog;
  word.whileDialogOpen = [&] {
    atDialog = Moment{!WordCalls("Visible=").empty(), desktop.window.IsVisible(),
                      desktop.tray.tip.has_value(), desktop.hook.Installed()};
  };
  Start();

  ASSERT_TRUE(atDialog.has_value());
  EXPECT_TRUE(atDialog->wordOpen);
  EXPECT_TRUE(atDialog->windowShown);
  EXPECT_FALSE(atDialog->trayIcon);
  EXPECT_FALSE(atDialog->hook);
  EXPECT_EQ(word.dialogOpenedOn, std::vector<std::u16string>{u""});
  EXPECT_EQ(desktop.tray.tip, u"Wordlark 1.0");
  EXPECT_TRUE(desktop.hook.Installed());
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_EQ(desktop.window.State(), WindowState::Normal);
  EXPECT_EQ(desktop.window.shows, 1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(exitCode_, 0);
}

// The program is ended while the box is still open: it ends once, and nothing comes after.
TEST_F(LifecycleTest, EndTaskWhileTheWordMissingBoxIsOpenEndsTheProgramOnce) {
  word.installed = false;
  desktop.boxes.whileOpen = [&] { desktop.window.EndTask(); };
  Start();
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_EQ(desktop.window.shows, 0);
  EXPECT_FALSE(desktop.tray.tip.has_value());
  EXPECT_FALSE(desktop.hook.Installed());
}

// Started at login: only in the tray, with the gesture; the help window comes with the icon.
TEST_F(LifecycleTest, AStartInTheTrayShowsNeitherTheWindowNorTheDialog) {
  Start(StartMode::Tray);
  EXPECT_EQ(desktop.window.shows, 0);
  EXPECT_TRUE(word.dialogOpenedOn.empty());
  EXPECT_EQ(desktop.tray.tip, u"Wordlark 1.0");
  EXPECT_TRUE(desktop.hook.Installed());
  EXPECT_TRUE(Boxes().empty());

  desktop.tray.Raise(TrayEvent::DoubleClick);
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_EQ(desktop.window.State(), WindowState::Normal);
}

TEST_F(LifecycleTest, AStartInTheTrayWithoutTheWordProcessorShowsItsBoxAndEnds) {
  word.installed = false;
  Start(StartMode::Tray);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, kWordMissingBox);
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_FALSE(desktop.tray.tip.has_value());
}

struct StartupFailureCase {
  std::string name;
  std::function<void(fake::Desktop&, fake::WordProcessor&)> breakIt;
  std::u16string box;
  bool dialog, trayIcon, hook;  // whether the later steps still came
};

class StartupFailure : public LifecycleTest,
                       public ::testing::WithParamInterface<StartupFailureCase> {};

// A failure skips the steps after it and is reported once; the startup dialog reports its own
// failure, so the icon and the hook still come. The help window shows in any case.
TEST_P(StartupFailure, SkipsTheLaterStepsAndTheWindowStillShows) {
  GetParam().breakIt(desktop, word);
  Start();

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, GetParam().box);
  EXPECT_EQ(!WordCalls("Range.CheckSynonyms").empty(), GetParam().dialog);
  EXPECT_EQ(desktop.tray.tip.has_value(), GetParam().trayIcon);
  EXPECT_EQ(desktop.hook.Installed(), GetParam().hook);
  EXPECT_TRUE(desktop.window.IsOpen());
  EXPECT_TRUE(desktop.window.IsVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StartupFailure,
    ::testing::Values(
        StartupFailureCase{"opening the word processor",
                           [](auto&, auto& w) { w.failAt["Documents.Add"] = u"No document"; },
                           GeneralBox(u"NO DOCUMENT"), false, false, false},
        StartupFailureCase{"the thesaurus dialog",
                           [](auto&, auto& w) { w.failAt["Range.CheckSynonyms"] = u"No dialog"; },
                           GeneralBox(u"NO DIALOG"), true, true, true},
        StartupFailureCase{"the hook library", [](auto& d, auto&) { d.hook.present = false; },
                           u"Can't load the mouse-hook library 'dsmouse' from the program's "
                           u"folder: file not found",
                           true, true, false}),
    kByName);

TEST_F(LifecycleTest, WithoutTheWordProcessorItsBoxShowsAndTheProgramEnds) {
  word.installed = false;
  Start();

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, kWordMissingBox);
  EXPECT_EQ(Boxes()[0].title, u"Error");
  EXPECT_EQ(Boxes()[0].icon, BoxIcon::Exclamation);
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_EQ(desktop.window.shows, 0) << "the help window never appears";
  EXPECT_FALSE(desktop.tray.tip.has_value());
  EXPECT_FALSE(desktop.hook.Installed());
  EXPECT_TRUE(word.calls.empty()) << "nothing to close or quit";
  EXPECT_EQ(exitCode_, 0);
}

struct WayCase {
  std::string name;
  std::function<void(ProgramTest&, fake::Desktop&)> act;
};

class HidingWay : public LifecycleTest, public ::testing::WithParamInterface<WayCase> {};

// Each of these hides the window to the tray and keeps everything running.
TEST_P(HidingWay, MinimizesAndHidesTheWindowAndKeepsEverything) {
  Start();
  GetParam().act(*this, desktop);
  EXPECT_TRUE(desktop.window.IsOpen());
  EXPECT_FALSE(desktop.window.IsVisible());
  EXPECT_EQ(desktop.window.State(), WindowState::Minimized);
  EXPECT_TRUE(desktop.tray.tip.has_value());
  EXPECT_TRUE(desktop.hook.Installed());
  EXPECT_FALSE(WordQuit());
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, HidingWay,
    ::testing::Values(WayCase{"OK clicked", [](auto&, auto& d) { d.window.Click("ok"); }},
                      WayCase{"Enter",
                              [](auto&, auto& d) { d.window.Press(fake::WindowKey::Enter); }},
                      WayCase{"the close box", [](auto&, auto& d) { d.window.CloseBox(); }}),
    kByName);

class EndingWay : public LifecycleTest, public ::testing::WithParamInterface<WayCase> {};

// Every way of ending: the tray icon goes, then the hook, then the word processor (its document
// unsaved, then the application), then the window.
TEST_P(EndingWay, RemovesTheIconAndTheHookThenClosesTheWordProcessorAndTheWindow) {
  Start();
  std::optional<Moment> atDocumentClose;
  word.onCall = [&](const std::string& member) {
    if (member != "Document.Close") return;
    atDocumentClose = Moment{true, desktop.window.IsOpen(), desktop.tray.tip.has_value(),
                             desktop.hook.Installed()};
  };
  GetParam().act(*this, desktop);

  ASSERT_TRUE(atDocumentClose.has_value());
  EXPECT_FALSE(atDocumentClose->trayIcon);
  EXPECT_FALSE(atDocumentClose->hook);
  EXPECT_TRUE(atDocumentClose->windowShown) << "the window goes last";
  EXPECT_EQ(WordCalls("Document.Close"),
            std::vector<std::string>{"Document.Close(i32:0,Missing,Missing)"});
  EXPECT_EQ(WordCalls("Quit"), std::vector<std::string>{"Quit(i32:0,Missing,Missing)"});
  EXPECT_EQ(desktop.hook.discard, Discard::AtRest);
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_FALSE(desktop.tray.tip.has_value());
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, EndingWay,
    ::testing::Values(
        WayCase{"Exit clicked", [](auto&, auto& d) { d.window.Click("exit"); }},
        WayCase{"Escape", [](auto&, auto& d) { d.window.Press(fake::WindowKey::Escape); }},
        WayCase{"Alt X", [](auto&, auto& d) { d.window.Press(fake::WindowKey::AltX); }},
        WayCase{"Tab then Enter",
                [](auto&, auto& d) {
                  d.window.Press(fake::WindowKey::Tab);
                  d.window.Press(fake::WindowKey::Enter);
                }},
        WayCase{"the synonym menu's Exit",
                [](auto& t, auto&) { t.Gesture(MenuAnswer::Choose(Command::Exit)); }},
        WayCase{"the tray menu's Exit",
                [](auto&, auto& d) {
                  d.menus.answers.push_back(MenuAnswer::Choose(Command::Exit));
                  d.tray.Raise(TrayEvent::RightButtonUp);
                }},
        WayCase{"the session's end", [](auto&, auto& d) { d.window.SessionEnd(); }},
        WayCase{"End task", [](auto&, auto& d) { d.window.EndTask(); }}),
    kByName);

TEST_F(LifecycleTest, TheTrayMenuEndsTheProgramAlsoWhileTheWindowIsHidden) {
  Start();
  desktop.window.Click("ok");
  desktop.menus.answers.push_back(MenuAnswer::Choose(Command::Exit));
  desktop.tray.Raise(TrayEvent::RightButtonUp);
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_FALSE(desktop.hook.Installed());
  EXPECT_TRUE(WordQuit());
}

TEST_F(LifecycleTest, RestoringAfterHidingGivesANormalVisibleWindow) {
  Start();
  desktop.window.Click("ok");
  desktop.tray.Raise(TrayEvent::DoubleClick);
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_EQ(desktop.window.State(), WindowState::Normal);
}

// A startup that stopped before the hook and the icon still ends cleanly, and touches only
// what exists.
TEST_F(LifecycleTest, EndingAfterAFailedStartupClosesOnlyWhatExists) {
  word.failAt["Documents.Add"] = u"No document";
  Start();
  desktop.window.Click("exit");
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_TRUE(WordCalls("Document.Close").empty());
  EXPECT_TRUE(WordQuit());
  EXPECT_EQ(Boxes().size(), 1u) << "only the startup failure was reported";
}

// The user ended the word processor from outside: each failure of the shutdown is reported,
// and every later step still runs.
TEST_F(LifecycleTest, EachShutdownStepRunsAfterAFailure) {
  Start();
  word.failAt["Document.Close"] = u"The server went away";
  word.failAt["Quit"] = u"The server went away";
  desktop.window.Click("exit");
  EXPECT_TRUE(WordQuit());
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_FALSE(desktop.hook.Installed());
  EXPECT_FALSE(desktop.window.IsOpen());
}

// "End task" while the startup's thesaurus dialog is open: the program ends there, and the
// startup does not go on to add the icon or install the hook.
TEST_F(LifecycleTest, EndTaskDuringTheStartupDialogEndsTheProgramThere) {
  word.whileDialogOpen = [&] { desktop.window.EndTask(); };
  Start();
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_FALSE(desktop.tray.tip.has_value());
  EXPECT_FALSE(desktop.hook.Installed());
  EXPECT_TRUE(WordQuit());
  EXPECT_TRUE(Boxes().empty());
}

// "End task" while the synonym menu's thesaurus dialog is open: the program ends without an
// error box and pastes nothing.
TEST_F(LifecycleTest, EndTaskDuringTheSelectionsThesaurusDialogEndsQuietly) {
  Start();
  desktop.clipboard.OtherProgramCopiesText(u"copied earlier");
  Select(u"a ", u"big", u" dog");
  word.whileDialogOpen = [&] { desktop.window.EndTask(); };
  word.dialogReplacement = u"large";
  desktop.menus.answers.push_back(MenuAnswer::Choose(Command::ThesaurusOnSelection));
  desktop.keyboard.UserPresses(Key::Alt);
  desktop.hook.Deliver(MouseEvent::RightButtonDown);
  desktop.hook.Deliver(MouseEvent::RightButtonUp);
  desktop.clock.Pass(1.0);

  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(desktop.foreground.text, u"a big dog");
  EXPECT_EQ(desktop.clipboard.Held(), fake::Clipboard::TextFormats(u"copied earlier"));
}

// Another start of the program asks this one for its help window, whatever state it is in.
struct AnotherStartCase {
  std::string name;
  StartMode mode;
  std::function<void(ProgramTest&)> before;  // what the user did before the second start
};

class AnotherStartTest : public ProgramTest,
                         public ::testing::WithParamInterface<AnotherStartCase> {};

TEST_P(AnotherStartTest, ShowsTheHelpWindowNormal) {
  Start(GetParam().mode);
  GetParam().before(*this);
  program().ShowHelp();
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_EQ(desktop.window.State(), WindowState::Normal);
  EXPECT_TRUE(desktop.window.IsOpen());
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    States, AnotherStartTest,
    ::testing::Values(
        AnotherStartCase{"window on the screen", StartMode::Normal, [](ProgramTest&) {}},
        AnotherStartCase{"window hidden by OK", StartMode::Normal,
                         [](ProgramTest& t) { t.desktop.window.Press(fake::WindowKey::Enter); }},
        AnotherStartCase{"window hidden by its close box", StartMode::Normal,
                         [](ProgramTest& t) { t.desktop.window.CloseBox(); }},
        AnotherStartCase{"started in the tray", StartMode::Tray, [](ProgramTest&) {}}),
    kByName);

TEST_F(LifecycleTest, AnotherStartDuringTheStartupDialogKeepsTheStartupGoing) {
  word.whileDialogOpen = [&] { program().ShowHelp(); };
  Start();
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_EQ(desktop.tray.tip, u"Wordlark 1.0");
  EXPECT_TRUE(desktop.hook.Installed());
}

TEST_F(LifecycleTest, AnotherStartAfterTheProgramEndedShowsNothing) {
  Start();
  desktop.window.EndTask();
  const int shows = desktop.window.shows;
  program().ShowHelp();
  EXPECT_EQ(desktop.window.shows, shows);
  EXPECT_FALSE(desktop.window.IsVisible());
}

}  // namespace
}  // namespace wl::test
