// The Alt and right-click gesture: which notifications act, the discard settings around the
// menu, the settle wait, nested notifications, and a program without its hook library.
#include "program_fixture.h"

namespace wl::test {
namespace {

using fake::MenuAnswer;
using Discards = std::vector<Discard>;
constexpr Discard kAtRest = Discard::AtRest;
constexpr Discard kDuring = Discard::DuringGesture;

class GestureTest : public ProgramTest {
 protected:
  void SetUp() override {
    word.thesaurus = {{u"big", {{u"large", u"huge"}}}};
    Start();
    desktop.clipboard.OtherProgramCopiesText(u"copied earlier");
    Select(u"a ", u"big", u" dog");
  }

  size_t Copies() const {
    return static_cast<size_t>(std::count(desktop.foreground.shortcutsSeen.begin(),
                                          desktop.foreground.shortcutsSeen.end(), "Ctrl+C"));
  }
};

// The user's hands, and the library's notifications.
enum class Step { AltDown, AltUp, RightDown, RightUp, OtherMouse };

struct NotificationCase {
  std::string name;
  std::vector<Step> steps;
  size_t copies;  // captures of the selection
  size_t menus;
  Discards discards;
};

class GestureNotifications : public GestureTest,
                             public ::testing::WithParamInterface<NotificationCase> {
 protected:
  void Do(Step step) {
    switch (step) {
      case Step::AltDown:
        return desktop.keyboard.UserPresses(Key::Alt);
      case Step::AltUp:
        return desktop.keyboard.UserReleases(Key::Alt);
      case Step::RightDown:
        return desktop.hook.Deliver(MouseEvent::RightButtonDown);
      case Step::RightUp:
        return desktop.hook.Deliver(MouseEvent::RightButtonUp);
      case Step::OtherMouse:
        return desktop.hook.Deliver(MouseEvent::Other);
    }
  }
};

// Only the right button's press and release with Alt held act: the press captures the
// selection and makes the library withhold the gesture's clicks, the release opens the menu
// and, once the mouse has settled, lets clicks through again.
TEST_P(GestureNotifications, ActOnlyOnTheRightButtonWithAltHeld) {
  for (Step step : GetParam().steps) Do(step);
  EXPECT_EQ(Copies(), GetParam().copies);
  EXPECT_EQ(desktop.menus.shown.size(), GetParam().menus);
  EXPECT_EQ(desktop.hook.discardCalls, GetParam().discards);
  EXPECT_EQ(desktop.foreground.text, u"a big dog") << "no menu item was chosen";
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
}

using enum Step;
INSTANTIATE_TEST_SUITE_P(
    Cases, GestureNotifications,
    ::testing::Values(
        NotificationCase{"a right-click without Alt", {RightDown, RightUp}, 0, 0, {}},
        NotificationCase{"Alt held through press and release",
                         {AltDown, RightDown, RightUp, AltUp},
                         1,
                         1,
                         {kDuring, kAtRest}},
        // The library goes on withholding right clicks until the next gesture's menu closes.
        NotificationCase{
            "Alt let go before the release", {AltDown, RightDown, AltUp, RightUp}, 1, 0, {kDuring}},
        // The menu then shows what the last capture found.
        NotificationCase{"Alt pressed only after the press",
                         {RightDown, AltDown, RightUp, AltUp},
                         0,
                         1,
                         {kAtRest}},
        NotificationCase{"other buttons and moves with Alt",
                         {AltDown, OtherMouse, OtherMouse, AltUp},
                         0,
                         0,
                         {}}),
    kByName);

TEST_F(GestureTest, TheWholeGestureReplacesTheSelectionAndGivesTheClipboardBack) {
  const fake::Clipboard::Formats picture = {{"image/png", {1, 2, 3, 0, 255}}};
  desktop.clipboard.OtherProgramCopies(picture);
  // The user lets go of Alt once the menu is up, then chooses.
  Gesture(MenuAnswer::Choose(Command::PasteSynonym, 2,
                             [&] { desktop.keyboard.UserReleases(Key::Alt); }));

  EXPECT_EQ(desktop.foreground.text, u"a huge dog");
  EXPECT_EQ(desktop.clipboard.Held(), picture) << "the picture's bytes are untouched";
  EXPECT_EQ(desktop.hook.discardCalls, (Discards{kDuring, kAtRest}));
  EXPECT_EQ(LastMenu().front().caption, u"'big'");
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(GestureTest, AReleaseWithoutACaptureOpensTheMenuOnThePreviousCapture) {
  Gesture();
  Select(u"", u"something", u" else");
  desktop.hook.Deliver(MouseEvent::RightButtonDown);  // Alt not yet held: no capture
  desktop.keyboard.UserPresses(Key::Alt);
  desktop.hook.Deliver(MouseEvent::RightButtonUp);

  EXPECT_EQ(Copies(), 1u);
  ASSERT_EQ(desktop.menus.shown.size(), 2u);
  EXPECT_EQ(LastMenu().front().caption, u"'big'");
  EXPECT_EQ(WordCalls("SynonymInfo(").back(), "SynonymInfo(\"big\",Missing)");
}

// What a capture read longer than any word is not kept past its gesture.
TEST_F(GestureTest, AReleaseWithoutACaptureAfterAVeryLongSelectionLooksUpNothingOfIt) {
  const std::u16string longer(kLongestLookup + 1, u'a');
  Select(u"", longer, u" else");
  Gesture();
  desktop.keyboard.UserPresses(Key::Alt);
  desktop.hook.Deliver(MouseEvent::RightButtonUp);

  ASSERT_EQ(desktop.menus.shown.size(), 2u);
  EXPECT_EQ(LastMenu().front().caption, u"'" + std::u16string(30, u'a') + u"...'");
  EXPECT_EQ(WordCalls("SynonymInfo(").back(), "SynonymInfo(\"\",Missing)");
}

// Moments after the menu closed (in seconds) at which something happens on the desktop, each
// a reading of the clock for the settle wait.
struct SettleCase {
  std::string name;
  std::vector<double> wakeUps;
};

class SettleWait : public GestureTest, public ::testing::WithParamInterface<SettleCase> {};

// The library withholds clicks until more than 0.2 s have passed since the menu closed: at
// 0.2 s exactly it still does.
TEST_P(SettleWait, EndsOnlyWhenMoreThanItsIntervalHasPassed) {
  desktop.keyboard.UserPresses(Key::Alt);
  desktop.hook.Deliver(MouseEvent::RightButtonDown);
  const double closed = desktop.clock.Now();  // the menu closes as soon as it opens
  std::vector<std::pair<double, Discard>> seen;
  for (double offset : GetParam().wakeUps) {
    desktop.clock.At(closed + offset,
                     [&, offset] { seen.emplace_back(offset, desktop.hook.discard); });
  }
  desktop.hook.Deliver(MouseEvent::RightButtonUp);

  const double ended = desktop.clock.Now();
  EXPECT_GT(static_cast<float>(ended - closed), 0.2f);
  EXPECT_LT(ended - closed, 0.25) << "and not much later";
  EXPECT_EQ(desktop.hook.discard, kAtRest);
  for (const auto& [offset, discard] : seen) {
    if (offset <= ended - closed) {
      EXPECT_EQ(discard, kDuring) << "at " << offset << " s";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SettleWait,
                         ::testing::Values(SettleCase{"nothing happens", {}},
                                           SettleCase{"exactly 0.2 s", {static_cast<double>(0.2f)}},
                                           SettleCase{"every 0.1 s", {0.1, 0.2, 0.3}},
                                           SettleCase{"every 0.05 s", {0.05, 0.1, 0.15, 0.2, 0.25}},
                                           SettleCase{"just before and after", {0.1999, 0.2001}},
                                           SettleCase{"only at 0.25 s", {0.25}}),
                         kByName);

// A notification while the menu is open runs in full, nested, before the outer one goes on.
TEST_F(GestureTest, ANotificationWhileTheMenuIsOpenIsHandledInFullFirst) {
  Gesture(MenuAnswer::Cancel([&] {
    desktop.hook.Deliver(MouseEvent::Other);
    desktop.hook.Deliver(MouseEvent::RightButtonDown);  // Alt still held
  }));
  EXPECT_EQ(Copies(), 2u);
  EXPECT_EQ(desktop.menus.shown.size(), 1u);
  EXPECT_EQ(desktop.hook.discardCalls, (Discards{kDuring, kDuring, kAtRest}))
      << "the outer gesture lets clicks through last";
}

// A quick click's release comes while the capture still waits for the copy: the menu opens
// once, when the capture is done, on the new selection.
TEST_F(GestureTest, AReleaseDuringTheCaptureOpensTheMenuAfterItOnTheNewSelection) {
  desktop.foreground.copyDelay = 0.3;
  desktop.clock.After(0.01, [&] { desktop.hook.Deliver(MouseEvent::RightButtonUp); });
  std::optional<Discard> whileMenuOpen;
  desktop.menus.answers.push_back(
      MenuAnswer::Cancel([&] { whileMenuOpen = desktop.hook.discard; }));
  desktop.keyboard.UserPresses(Key::Alt);
  desktop.hook.Deliver(MouseEvent::RightButtonDown);

  ASSERT_EQ(desktop.menus.shown.size(), 1u);
  EXPECT_EQ(LastMenu().front().caption, u"'big'");
  EXPECT_EQ(whileMenuOpen, kDuring);
  EXPECT_EQ(desktop.hook.discardCalls, (Discards{kDuring, kAtRest}));
}

TEST_F(GestureTest, AReleaseWithoutAltDuringTheCaptureOpensNoMenu) {
  desktop.foreground.copyDelay = 0.3;
  desktop.clock.After(0.01, [&] {
    desktop.keyboard.UserReleases(Key::Alt);
    desktop.hook.Deliver(MouseEvent::RightButtonUp);
  });
  desktop.keyboard.UserPresses(Key::Alt);
  desktop.hook.Deliver(MouseEvent::RightButtonDown);
  EXPECT_TRUE(desktop.menus.shown.empty());
}

struct HeldAtEventCase {
  std::string name;
  std::optional<AltAtEvent> told;  // what the library says of Alt at the release
  bool tellsKeys;
  size_t menus;
};

class ReleaseHandledLate : public GestureTest,
                           public ::testing::WithParamInterface<HeldAtEventCase> {};

// The copy is slow and the user lets go of Alt right after the button: the release is handled
// after the copy, when Alt is up already. The keys held when it happened decide, where the
// library tells them; a library that does not leaves the keyboard's state when it is handled.
TEST_P(ReleaseHandledLate, IsJudgedByTheKeysHeldWhenItHappened) {
  desktop.hook.tellsKeys = GetParam().tellsKeys;
  desktop.foreground.copyDelay = 0.3;
  desktop.clock.After(0.01, [&] {
    desktop.keyboard.UserReleases(Key::Alt);
    desktop.hook.Deliver(MouseEvent::RightButtonUp, GetParam().told);
  });
  desktop.keyboard.UserPresses(Key::Alt);
  desktop.hook.Deliver(MouseEvent::RightButtonDown);

  EXPECT_EQ(Copies(), 1u);
  EXPECT_EQ(desktop.menus.shown.size(), GetParam().menus);
  if (GetParam().menus > 0) {
    EXPECT_EQ(LastMenu().front().caption, u"'big'");
  }
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseHandledLate,
    ::testing::Values(HeldAtEventCase{"Alt down at the release", AltAtEvent::Down, true, 1},
                      HeldAtEventCase{"Alt up at the release", AltAtEvent::Up, true, 0},
                      HeldAtEventCase{"a library that does not tell", std::nullopt, false, 0}),
    kByName);

// Exit from the synonym menu removes the hook; the gesture still finishes and lets clicks
// through, and no later notification reaches the program.
TEST_F(GestureTest, ExitChosenDuringTheGestureLetsItFinish) {
  Gesture(MenuAnswer::Choose(Command::Exit));
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_FALSE(desktop.hook.Installed());
  EXPECT_EQ(desktop.hook.discardCalls, (Discards{kDuring, kAtRest, kAtRest}));
  EXPECT_TRUE(WordQuit());

  desktop.keyboard.UserPresses(Key::Alt);
  desktop.hook.Deliver(MouseEvent::RightButtonDown);
  desktop.hook.Deliver(MouseEvent::RightButtonUp);
  EXPECT_EQ(desktop.menus.shown.size(), 1u);
  EXPECT_TRUE(Boxes().empty());
}

// A failure during the gesture is reported; nothing unwinds into the library.
TEST_F(GestureTest, AFailureDuringTheGestureIsReportedAndTheMenuStillOpens) {
  word.failAt["SynonymInfo"] = u"The thesaurus is busy";
  EXPECT_NO_THROW(Gesture());
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, GeneralBox(u"THE THESAURUS IS BUSY"));
  EXPECT_EQ(desktop.menus.shown.size(), 1u);
  EXPECT_EQ(desktop.hook.discard, kAtRest);
}

struct UnusableLibraryCase {
  std::string name;
  bool present;
  bool hasSetMouseHook;
  std::u16string description;  // as the fake library reports it
};

class UnusableHookLibrary : public ProgramTest,
                            public ::testing::WithParamInterface<UnusableLibraryCase> {};

// The user's own machine lacks something: a plain box with the description as it is, then the
// program runs on without the gesture and ends cleanly.
TEST_P(UnusableHookLibrary, IsReportedOnceAndTheProgramRunsOnWithoutTheGesture) {
  desktop.hook.present = GetParam().present;
  desktop.hook.hasSetMouseHook = GetParam().hasSetMouseHook;
  Start();

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, GetParam().description);
  EXPECT_EQ(Boxes()[0].title, u"Error");
  EXPECT_EQ(Boxes()[0].icon, BoxIcon::Exclamation);
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_TRUE(desktop.tray.tip.has_value());
  EXPECT_FALSE(desktop.hook.Installed());

  desktop.window.Click("exit");
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_TRUE(WordQuit()) << "the word processor is not left running";
  EXPECT_EQ(Boxes().size(), 1u) << "the shutdown reports nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableHookLibrary,
    ::testing::Values(
        UnusableLibraryCase{"the library missing", false, true,
                            u"Can't load the mouse-hook library 'dsmouse' from the program's "
                            u"folder: file not found"},
        UnusableLibraryCase{"no SetMouseHook in it", true, false,
                            u"The mouse-hook library 'dsmouse' has no function SetMouseHook"}),
    kByName);

}  // namespace
}  // namespace wl::test
