// Startup, the window-state rules, the exit command and shutdown.
#include <algorithm>

#include "desktop_fixture.h"

namespace wl::test {
namespace {

using fake::Toolkit;

class LifecycleTest : public DesktopTest {};

// Where a startup step shows itself in the log.
struct StartupStep {
  const char* name;
  const char* logEntry;
  std::function<void()> breakIt;
};

std::vector<StartupStep> StartupSteps() {
  return {
      {"OpenWordInstance", "CreateApplication({000209FF-0000-0000-C000-000000000046})",
       [] { fake::Word().failAt["Documents.Add"] = u"Document could not be added"; }},
      {"ShowForm", "ShowForm", nullptr},
      {"ShowThesaurusDialog", "Word.Range.CheckSynonyms",
       [] { fake::Word().failAt["Range.CheckSynonyms"] = u"The thesaurus failed"; }},
      {"AddTrayIcon", "Shell_NotifyIconA(0)",
       [] { fake::Shell().unreachable = u"The shell cannot be reached"; }},
      {"InstallMouseHook", "SetMouseHook(-1,proc)", [] { fake::HookLibrary().present = false; }},
  };
}

size_t Position(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<size_t>(std::find(log.begin(), log.end(), entry) - log.begin());
}

TEST_F(LifecycleTest, StartupRunsItsFiveStepsInOrderAndShowsNoBox) {
  StartProgram();
  const auto log = fake::Log();
  size_t previous = 0;
  for (const auto& step : StartupSteps()) {
    const size_t at = Position(log, step.logEntry);
    ASSERT_LT(at, log.size()) << step.name << " did not run";
    EXPECT_GE(at, previous) << step.name << " ran out of order";
    previous = at;
  }
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(Toolkit().visible);
  EXPECT_EQ(fake::CountOf("ShowForm"), 1u) << "the toolkit shows no second time";
}

// A failure at a step skips the later ones and reaches the reporter once. The startup
// thesaurus dialog reports its own failure, so the tray icon and the hook still come.
TEST_F(LifecycleTest, AFailureAtEachStartupStepSkipsTheLaterOnes) {
  const auto steps = StartupSteps();
  for (size_t failing = 0; failing < steps.size(); ++failing) {
    if (!steps[failing].breakIt) continue;
    SCOPED_TRACE(steps[failing].name);
    SetUp();
    steps[failing].breakIt();
    StartProgram();

    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, u"Error");
    EXPECT_NE(Boxes()[0].text.find(u"Oops!"), std::u16string::npos);
    const bool selfTrapping = std::string(steps[failing].name) == "ShowThesaurusDialog";
    for (size_t later = failing + 1; later < steps.size(); ++later) {
      if (!steps[later].breakIt) continue;  // the toolkit shows the window in any case
      EXPECT_EQ(fake::CountOf(steps[later].logEntry), selfTrapping ? 1u : 0u) << steps[later].name;
    }
    EXPECT_TRUE(Toolkit().loaded);
    EXPECT_TRUE(Toolkit().visible) << "the toolkit shows the window after any other failure";
  }
}

TEST_F(LifecycleTest, WordMissingShowsOnlyItsBoxAndEndsTheProgram) {
  fake::Word().installed = false;
  StartProgram();

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"Sorry, but you must have Microsoft Word installed to use Wordlark.");
  EXPECT_EQ(Boxes()[0].style, 48);
  EXPECT_FALSE(Toolkit().loaded);
  EXPECT_EQ(fake::CountOf("ShowForm"), 0u) << "the help window never appears";
  EXPECT_EQ(fake::CountOf("Shell_NotifyIconA(0)"), 0u);
  EXPECT_EQ(fake::CountOf("Shell_NotifyIconA(2)"), 1u) << "the delete fails silently";
  EXPECT_TRUE(fake::LogOf("Word.").empty()) << "nothing to close or quit";
  EXPECT_EQ(fake::CountOf("DestroyForm"), 1u);
}

// The ways of hiding to the tray: each minimizes, Resize hides, and nothing is unloaded.
TEST_F(LifecycleTest, OkEnterAndTheControlMenuHideAndKeepEverything) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"OK clicked", [] { fake::ClickControl("cmdOK"); }},
      {"Enter", [] { fake::PressKey("Enter"); }},
      {"close box, Close, Alt+F4", [] { fake::CloseBox(); }},
  };
  for (const auto& [name, act] : ways) {
    SCOPED_TRACE(name);
    SetUp();
    StartAndClearLog();
    act();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"SetWindowState(1)", "HideForm"}));
    EXPECT_TRUE(Toolkit().loaded);
    EXPECT_FALSE(Toolkit().visible);
    EXPECT_EQ(Toolkit().windowState, kMinimized);
    EXPECT_NE(fake::HookLibrary().installed, nullptr);
    EXPECT_NE(modWord::WordApp, nullptr);
  }
}

// Every way of ending: the tray icon goes, then the hook, then the word processor.
TEST_F(LifecycleTest, ExitEscapeBothMenusSessionEndAndEndTaskEndFully) {
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"Exit clicked", [] { fake::ClickControl("cmdExit"); }},
      {"Escape", [] { fake::PressKey("Escape"); }},
      {"Alt+X", [] { fake::PressKey("Alt+X"); }},
      {"synonym menu's Exit", [] { frmHelp::mnuLarkExit_Click(); }},
      {"tray menu's Exit", [] { frmHelp::mnuTrayExit_Click(); }},
      {"session end", [] { fake::SessionEnd(); }},
      {"end task", [] { fake::EndTask(); }},
      {"reason 4, should it come", [] { frmHelp::Events().CloseRequested(kFormMdiForm); }},
      {"reason 5, should it come", [] { frmHelp::Events().CloseRequested(kFormOwner); }},
  };
  const std::vector<std::string> shutdown = {
      "Shell_NotifyIconA(2)",
      "SetDiscard(0)",
      "SetMouseHook(0,null)",
      "Word.Document.Close(i32:0,Missing,Missing)",
      "Word.Quit(i32:0,Missing,Missing)",
      "DestroyForm",
  };
  for (const auto& [name, act] : ways) {
    SCOPED_TRACE(name);
    SetUp();
    StartAndClearLog();
    act();
    EXPECT_EQ(Steps(), shutdown);
    EXPECT_FALSE(Toolkit().loaded);
    EXPECT_EQ(modWord::WordApp, nullptr);
    EXPECT_EQ(modWord::WordDoc, nullptr);
  }
}

TEST_F(LifecycleTest, TheMenusEndTheProgramAlsoWhileTheWindowIsHidden) {
  StartProgram();
  fake::ClickControl("cmdOK");
  frmHelp::mnuTrayExit_Click();
  EXPECT_FALSE(Toolkit().loaded);
  EXPECT_EQ(fake::CountOf("SetMouseHook(0,null)"), 1u);
}

TEST_F(LifecycleTest, EnterAfterOneTabExits) {
  StartProgram();
  fake::PressKey("Tab");
  fake::PressKey("Enter");
  EXPECT_FALSE(Toolkit().loaded);
}

TEST_F(LifecycleTest, RestoringAfterHidingGivesANormalVisibleWindow) {
  StartProgram();
  fake::ClickControl("cmdOK");
  fake::Log().clear();
  frmHelp::mnuTrayHelp_Click();
  EXPECT_EQ(Steps(), (std::vector<std::string>{"SetWindowState(0)", "ShowForm"}));
  EXPECT_TRUE(Toolkit().visible);
  EXPECT_EQ(Toolkit().windowState, kNormal);
}

// A startup that stopped before the hook and the tray icon still shuts down cleanly.
TEST_F(LifecycleTest, ShutdownAfterAFailedStartupTouchesOnlyWhatExists) {
  fake::Word().failAt["Documents.Add"] = u"Document could not be added";
  StartAndClearLog();
  fake::ClickControl("cmdExit");
  EXPECT_EQ(Steps(), (std::vector<std::string>{"Shell_NotifyIconA(2)",
                                               "Word.Quit(i32:0,Missing,Missing)", "DestroyForm"}));
  EXPECT_EQ(Boxes().size(), 1u) << "only the startup failure was reported";
}

TEST_F(LifecycleTest, AFailureEscapingAnUntrappedHandlerIsReportedNotACrash) {
  StartProgram();
  fake::Word().failAt["Range.Text"] = u"The document has gone away";
  EXPECT_NO_THROW(frmHelp::Events().Click({"mnuLarkThesaurus", -1}));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_NE(Boxes()[0].text.find(u"THE DOCUMENT HAS GONE AWAY"), std::u16string::npos);
  EXPECT_TRUE(Toolkit().loaded);
}

}  // namespace
}  // namespace wl::test
