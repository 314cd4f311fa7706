// The Alt and right-click gesture: what each notification reads and calls, the settle wait,
// nested notifications, and a program without its hook library.
#include "desktop_fixture.h"
#include "platform/fake/fake_foreground.h"

namespace wl::test {
namespace {

using fake::Foreground;
using fake::HookLibrary;
using fake::Toolkit;
using Trace = std::vector<std::string>;

constexpr int32_t kAlt = 18;
constexpr int32_t WM_MOUSEMOVE = 0x200, WM_LBUTTONDOWN = 0x201, WM_LBUTTONUP = 0x202,
                  WM_RBUTTONDOWN = 0x204, WM_RBUTTONUP = 0x205, WM_MBUTTONDOWN = 0x207,
                  WM_MBUTTONUP = 0x208;

class MouseHookTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    fake::Word().thesaurus = {{u"big", {{u"large", u"huge"}}}};
    StartAndClearLog();
    fake::OtherProgramCopiesText(u"copied earlier");
    fake::OpenForeground(u"a big dog", 2, 3);
  }

  // The user's hands, and the library's notifications, by name.
  static void Do(const std::string& step) {
    static const std::map<std::string, std::function<void()>> steps = {
        {"Alt down", [] { fake::UserPresses(kAlt); }},
        {"Alt up", [] { fake::UserReleases(kAlt); }},
        {"right down", [] { fake::DeliverMouse(WM_RBUTTONDOWN); }},
        {"right up", [] { fake::DeliverMouse(WM_RBUTTONUP); }},
        {"left down", [] { fake::DeliverMouse(WM_LBUTTONDOWN); }},
        {"left up", [] { fake::DeliverMouse(WM_LBUTTONUP); }},
        {"middle down", [] { fake::DeliverMouse(WM_MBUTTONDOWN); }},
        {"middle up", [] { fake::DeliverMouse(WM_MBUTTONUP); }},
        {"move", [] { fake::DeliverMouse(WM_MOUSEMOVE); }},
        // The next two readings of Alt: the first one, then "down, and pressed again since".
        {"readings 8000 8001",
         [] {
           fake::Keyboard().scriptedReadings = {int16_t(0x8000), int16_t(0x8001)};
         }},
    };
    steps.at(step)();
  }

  // The log in short: Alt readings, the capture's Ctrl+C, the menu, the discard calls, and
  // runs of pumps as one "pumps".
  static Trace Traced() {
    Trace out;
    for (const auto& e : fake::Log()) {
      std::string t = e == "GetAsyncKeyState(18)"     ? "Alt?"
                      : e == "keybd_event(67,0,0,0)"  ? "copy"
                      : e == "PopupMenu(mnuWordlark)" ? "menu"
                      : e == "DoEvents"               ? "pumps"
                      : e.rfind("SetDiscard", 0) == 0 ? e
                                                      : "";
      if (t.empty() || (t == "pumps" && !out.empty() && out.back() == "pumps")) continue;
      out.push_back(t);
    }
    return out;
  }

  // The pumps between the menu's closing and the discard's reset.
  static size_t SettlePumps() {
    const auto& log = fake::Log();
    auto it = std::find(log.begin(), log.end(), "PopupMenu(mnuWordlark)");
    auto end = std::find(it, log.end(), "SetDiscard(0)");
    return static_cast<size_t>(std::count(it, end, "DoEvents"));
  }
};

TEST_F(MouseHookTest, EachNotificationReadsAltAndActsOnlyOnTheRightButtonWithAltHeld) {
  const struct {
    const char* name;
    std::vector<std::string> steps;
    Trace trace;
    int32_t discardAfter;
  } cases[] = {
      {"a right-click without Alt",
       {"right down", "right up"},
       {"Alt?", "Alt?", "Alt?", "Alt?"},
       0},
      {"Alt held through press and release",
       {"Alt down", "right down", "right up", "Alt up"},
       {"Alt?", "Alt?", "pumps", "copy", "pumps", "SetDiscard(12)", "Alt?", "Alt?", "menu", "pumps",
        "SetDiscard(0)"},
       0},
      {"Alt let go before the button",
       {"Alt down", "right down", "Alt up", "right up"},
       {"Alt?", "Alt?", "pumps", "copy", "pumps", "SetDiscard(12)", "Alt?", "Alt?"},
       12},
      {"Alt pressed only after the press",
       {"right down", "Alt down", "right up", "Alt up"},
       {"Alt?", "Alt?", "Alt?", "Alt?", "menu", "pumps", "SetDiscard(0)"},
       0},
      {"other buttons and moves with Alt",
       {"Alt down", "left down", "left up", "middle down", "middle up", "move", "Alt up"},
       {"Alt?", "Alt?", "Alt?", "Alt?", "Alt?"},
       0},
      {"other buttons and moves without Alt",
       {"left down", "left up", "middle down", "middle up", "move"},
       {"Alt?", "Alt?", "Alt?", "Alt?", "Alt?"},
       0},
      {"a press whose second reading is 0x8001",
       {"Alt down", "readings 8000 8001", "right down"},
       {"Alt?", "Alt?"},
       0},
      {"a release whose second reading is 0x8001",
       {"Alt down", "readings 8000 8001", "right up"},
       {"Alt?", "Alt?"},
       0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const auto& step : c.steps) Do(step);
    EXPECT_EQ(Traced(), c.trace);
    EXPECT_EQ(HookLibrary().discard, c.discardAfter);
    EXPECT_EQ(Foreground().text, u"a big dog") << "no menu item was chosen";
  }
}

TEST_F(MouseHookTest, TheWholeGestureReplacesTheSelectionAndGivesTheClipboardBack) {
  const std::map<std::string, std::vector<uint8_t>> picture = {{"image/png", {1, 2, 3, 0, 255}}};
  fake::OtherProgramCopies(picture);
  // The user lets go of Alt once the menu is up, then chooses.
  Toolkit().menuAnswers.push_back({MenuItemId{"mnuSyn", 2}, [] { Do("Alt up"); }});
  for (const char* step : {"Alt down", "right down", "right up"}) Do(step);
  fake::Pump();

  EXPECT_EQ(Foreground().text, u"a huge dog");
  EXPECT_EQ(fake::Clipboard().formats, picture) << "the picture's bytes are untouched";
  EXPECT_EQ(HookLibrary().discardCalls, (std::vector<int32_t>{12, 0}));
  EXPECT_EQ(Toolkit().menusShown.back().Item({"mnuLarkSelection"}).caption, u"'big'");
  for (int32_t vk : {17, 18, 67, 86}) EXPECT_FALSE(fake::Keyboard().down[vk]) << vk;
}

TEST_F(MouseHookTest, AReleaseWithoutACaptureOpensTheMenuOnThePreviousCapture) {
  for (const char* step : {"Alt down", "right down", "right up", "Alt up"}) Do(step);
  fake::OpenForeground(u"something else", 0, 9);
  fake::Log().clear();
  for (const char* step : {"right down", "Alt down", "right up", "Alt up"}) Do(step);
  EXPECT_EQ(fake::LogOf("Word.SynonymInfo(").back(), "Word.SynonymInfo(\"big\",Missing)");
  EXPECT_EQ(fake::CountOf("keybd_event(67,0,0,0)"), 0u) << "no capture";
  EXPECT_EQ(Toolkit().menusShown.size(), 2u);
}

// The settle wait goes on while the elapsed time equals 0.2 s and ends above it.
TEST_F(MouseHookTest, TheSettleWaitEndsOnlyWhenMoreThanItsIntervalHasPassed) {
  const struct {
    double perPump;
    size_t pumps;
  } cases[] = {
      {static_cast<double>(0.2f), 2},  // exactly 0.2 after one pump: one more
      {0.1, 3},
      {0.05, 5},
      {0.25, 1},
      {0.001, 201},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.perPump);
    SetUp();
    for (const char* step : {"Alt down", "right down"}) Do(step);
    fake::SetNow(1024.0);
    fake::SetSecondsPerPump(c.perPump);
    Do("right up");
    EXPECT_EQ(SettlePumps(), c.pumps);
  }
}

// A notification during the open menu runs in full, nested, before the outer one goes on.
TEST_F(MouseHookTest, ANotificationWhileTheMenuIsOpenIsHandledInFullFirst) {
  Toolkit().menuAnswers.push_back({std::nullopt, [] {
                                     fake::DeliverMouse(WM_MOUSEMOVE);
                                     fake::DeliverMouse(WM_RBUTTONDOWN);  // Alt still held
                                   }});
  for (const char* step : {"Alt down", "right down"}) Do(step);
  fake::Log().clear();
  Do("right up");
  EXPECT_EQ(Traced(), (Trace{"Alt?", "Alt?", "menu", "Alt?", "Alt?", "Alt?", "pumps", "copy",
                             "pumps", "SetDiscard(12)", "pumps", "SetDiscard(0)"}));
}

// A quick click's release comes while the capture still waits for the copy: the menu opens
// once the capture is done, on the new selection.
TEST_F(MouseHookTest, AReleaseDuringTheCaptureOpensTheMenuAfterItOnTheNewSelection) {
  Foreground().copyDelay = 0.3;
  fake::After(0.01, [] { Do("right up"); });
  for (const char* step : {"Alt down", "right down"}) Do(step);
  EXPECT_EQ(Toolkit().menusShown.size(), 1u);
  EXPECT_EQ(Toolkit().menusShown.back().Item({"mnuLarkSelection"}).caption, u"'big'");
  const auto discard = fake::LogOf("SetDiscard");
  EXPECT_EQ(discard, (Trace{"SetDiscard(12)", "SetDiscard(0)"}));
  EXPECT_LT(std::find(fake::Log().begin(), fake::Log().end(), "SetDiscard(12)"),
            std::find(fake::Log().begin(), fake::Log().end(), "PopupMenu(mnuWordlark)"));

  SetUp();  // without Alt, the waiting release is nothing
  Foreground().copyDelay = 0.3;
  fake::After(0.01, [] {
    Do("Alt up");
    Do("right up");
  });
  for (const char* step : {"Alt down", "right down"}) Do(step);
  EXPECT_TRUE(Toolkit().menusShown.empty());
}

// Exit from the menu removes the hook; the notification still finishes with its last call.
TEST_F(MouseHookTest, ExitChosenDuringTheGestureLetsTheNotificationFinish) {
  Toolkit().menuAnswers.push_back({MenuItemId{"mnuLarkExit"}, nullptr});
  for (const char* step : {"Alt down", "right down", "right up"}) Do(step);
  EXPECT_FALSE(Toolkit().loaded);
  const auto calls = fake::LogOf("Set");
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(Trace(calls.end() - 3, calls.end()),
            (Trace{"SetDiscard(0)", "SetMouseHook(0,null)", "SetDiscard(0)"}));
  EXPECT_EQ(fake::DeliverMouse(WM_RBUTTONDOWN), 0);
  EXPECT_EQ(HookLibrary().installed, nullptr);
}

TEST_F(MouseHookTest, EveryPathReturnsZero) {
  Toolkit().menuAnswers.push_back({MenuItemId{"mnuSyn", 1}, nullptr});
  fake::UserPresses(kAlt);
  for (int32_t message :
       {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP}) {
    EXPECT_EQ(fake::DeliverMouse(message), 0) << message;
  }
  fake::Word().failAt["SynonymInfo"] = u"The thesaurus is busy";
  EXPECT_EQ(fake::DeliverMouse(WM_RBUTTONUP), 0) << "after a failure too";
}

// Without its library the program reports it once, runs on without the gesture and ends
// cleanly.
TEST_F(MouseHookTest, WithoutAUsableHookLibraryTheProgramRunsOnAndEndsCleanly) {
  const struct {
    const char* name;
    std::function<void()> breakIt;
    std::u16string named;
  } cases[] = {
      {"the library missing", [] { HookLibrary().present = false; }, u"DSMOUSE"},
      {"no SetMouseHook in it", [] { HookLibrary().hasSetMouseHook = false; }, u"SETMOUSEHOOK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake::ResetAll();
    frmHelp::Reset();
    modWord::Reset();
    modMouseHook::Reset();
    modPopup::Reset();
    c.breakIt();
    StartProgram();

    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].text.find(u"Oops!"), std::u16string::npos) << "the general message";
    EXPECT_NE(Boxes()[0].text.find(u"DSMOUSE"), std::u16string::npos);
    EXPECT_NE(Boxes()[0].text.find(c.named), std::u16string::npos);
    EXPECT_TRUE(Toolkit().loaded);
    EXPECT_EQ(HookLibrary().installed, nullptr);

    fake::ClickControl("cmdExit");
    EXPECT_FALSE(Toolkit().loaded);
    EXPECT_EQ(fake::CountOf("Word.Quit(i32:0,Missing,Missing)"), 1u);
    EXPECT_EQ(fake::CountOf("SetMouseHook(0,null)"), 0u);
    EXPECT_EQ(Boxes().size(), 1u) << "the shutdown reports nothing";
  }
}

}  // namespace
}  // namespace wl::test
