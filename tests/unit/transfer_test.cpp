// The text transfer: the capture's copy and the paste, their keys and pumps, and the
// clipboard that is only borrowed.
#include <cmath>

#include "desktop_fixture.h"
#include "platform/fake/fake_foreground.h"

namespace wl::test {
namespace {

using fake::Clipboard;
using fake::Foreground;
using fake::Keyboard;

constexpr int32_t kAlt = 18;

using Formats = std::map<std::string, std::vector<uint8_t>>;

const Formats kImage = {{"image/png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0x7F}}};

class TransferTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    StartAndClearLog();
    fake::OtherProgramCopiesText(u"copied earlier");
    fake::OpenForeground(u"The quick brown fox", 4, 5);  // "quick"
    fake::UserPresses(kAlt);                             // the gesture's Alt
  }

  // The transfer's own steps: clipboard calls, key events and key state, and the pumps.
  static std::vector<std::string> Transfer() {
    std::vector<std::string> out;
    for (const auto& e : fake::Log()) {
      if (e.rfind("Clipboard.", 0) == 0 || e.rfind("keybd_event", 0) == 0 ||
          e.rfind("KeyPhysicallyDown", 0) == 0 || e == "DoEvents") {
        out.push_back(e);
      }
    }
    return out;
  }

  static std::u16string Header() {
    return frmHelp::mnuWordlark().Item({"mnuLarkSelection"}).caption;
  }

  static bool NoKeyLeftDown() {
    for (int32_t vk : {17, 67, 86}) {
      if (Keyboard().down[vk]) return false;
    }
    return Keyboard().down[kAlt] == Keyboard().physicallyDown[kAlt];
  }
};

TEST_F(TransferTest, CaptureSendsItsKeysInOrderEachFollowedByAPump) {
  Foreground().copyDelay = 0;  // copies at the pump that follows the C key
  modPopup::CaptureSelection(kAlt);
  EXPECT_EQ(Transfer(), (std::vector<std::string>{
                            "Clipboard.Save",
                            "DoEvents",
                            "keybd_event(232,0,0,0)",  // the mask key: Alt's release is no tap
                            "DoEvents",
                            "keybd_event(232,0,2,0)",
                            "DoEvents",
                            "keybd_event(18,0,2,0)",
                            "DoEvents",
                            "keybd_event(17,0,0,0)",
                            "DoEvents",
                            "keybd_event(67,0,0,0)",
                            "DoEvents",
                            "keybd_event(67,0,2,0)",
                            "DoEvents",
                            "keybd_event(17,0,2,0)",
                            "DoEvents",
                            "KeyPhysicallyDown(18)",
                            "keybd_event(18,0,0,0)",
                            "DoEvents",
                            "Clipboard.GetText",
                            "Clipboard.Restore",
                        }));
  EXPECT_EQ(modPopup::SelectedText, u"quick");
  EXPECT_EQ(Foreground().shortcutsSeen, std::vector<std::string>{"Ctrl+C"})
      << "the program sees Ctrl+C without the held Alt";
  EXPECT_TRUE(NoKeyLeftDown());
}

TEST_F(TransferTest, PasteSendsCtrlVEachKeyFollowedByAPumpThenPausesAndGivesTheClipboardBack) {
  fake::UserReleases(kAlt);      // let go once the menu was up
  fake::SetSecondsPerPump(0.1);  // the pause then takes two pumps
  modPopup::PasteReplacement(u"swift");
  EXPECT_EQ(Transfer(), (std::vector<std::string>{
                            "Clipboard.Save",
                            "Clipboard.SetText",
                            "DoEvents",
                            "keybd_event(17,0,0,0)",
                            "DoEvents",
                            "keybd_event(86,0,0,0)",
                            "DoEvents",
                            "keybd_event(86,0,2,0)",
                            "DoEvents",
                            "keybd_event(17,0,2,0)",
                            "DoEvents",
                            "DoEvents",
                            "DoEvents",
                            "Clipboard.Restore",
                        }));
  EXPECT_EQ(Foreground().text, u"The swift brown fox");
  EXPECT_EQ(fake::Clipboard().formats.at(fake::kTextFormat), fake::TextBytes(u"copied earlier"));
}

TEST_F(TransferTest, PasteWithAltStillHeldLetsGoOfItAroundCtrlV) {
  modPopup::PasteReplacement(u"swift");
  EXPECT_EQ(fake::LogOf("keybd_event"), (std::vector<std::string>{
                                            "keybd_event(232,0,0,0)",  // masked, as in the copy
                                            "keybd_event(232,0,2,0)",
                                            "keybd_event(18,0,2,0)",
                                            "keybd_event(17,0,0,0)",
                                            "keybd_event(86,0,0,0)",
                                            "keybd_event(86,0,2,0)",
                                            "keybd_event(17,0,2,0)",
                                            "keybd_event(18,0,0,0)",
                                        }));
  EXPECT_EQ(Foreground().shortcutsSeen, std::vector<std::string>{"Ctrl+V"});
  EXPECT_EQ(Foreground().text, u"The swift brown fox");
  EXPECT_TRUE(NoKeyLeftDown());
}

// The capture pressed Alt again for the user, so the program takes Alt as held until a release
// of ours reaches it. The user's own release does not when our menu has the keyboard at that
// moment (so on Windows): the paste releases Alt, masked, before Ctrl+V even though the
// system reads Alt as up. Once released, a later paste has nothing to release.
TEST_F(TransferTest, PasteReleasesTheAltThatTheCapturePressedAgain) {
  Foreground().copyDelay = 0;
  modPopup::CaptureSelection(kAlt);
  fake::UserReleases(kAlt);  // while our menu is up
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "the paste after the capture" : "a second paste");
    fake::Log().clear();
    modPopup::PasteReplacement(u"swift");
    std::vector<std::string> expected;
    if (first)
      expected = {"keybd_event(232,0,0,0)", "keybd_event(232,0,2,0)", "keybd_event(18,0,2,0)"};
    for (const char* k : {"keybd_event(17,0,0,0)", "keybd_event(86,0,0,0)", "keybd_event(86,0,2,0)",
                          "keybd_event(17,0,2,0)"}) {
      expected.push_back(k);
    }
    EXPECT_EQ(fake::LogOf("keybd_event"), expected);
    EXPECT_EQ(Foreground().shortcutsSeen.back(), "Ctrl+V");
    EXPECT_TRUE(NoKeyLeftDown());
  }
}

// The capture waits for the program's copy and gives the clipboard back whatever it held.
TEST_F(TransferTest, CaptureReadsTheCopyWhenItLandsAndLeavesTheClipboardAsItWas) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::u16string selected;
    std::u16string header;
    bool headerEnabled;
  };
  const std::vector<Case> cases = {
      {"a quick program", [] { Foreground().copyDelay = 0.001; }, u"quick", u"'quick'", true},
      {"a slow program", [] { Foreground().copyDelay = 0.3; }, u"quick", u"'quick'", true},
      {"nothing selected: no copy comes", [] { Foreground().selectionLength = 0; }, u"",
       u"(No text selected)", false},
      {"a picture on the clipboard", [] { fake::OtherProgramCopies(kImage); }, u"quick", u"'quick'",
       true},
      {"an empty clipboard", [] { fake::Clipboard().formats.clear(); }, u"quick", u"'quick'", true},
      {"text beyond Latin-1", [] { fake::OpenForeground(u"ein \u00DCber\u20AC \U0001F600", 4, 8); },
       u"\u00DCber\u20AC \U0001F600", u"'\u00DCber\u20AC \U0001F600'", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.arrange();
    const Formats before = Clipboard().formats;
    const double start = fake::Now();

    modPopup::CaptureSelection(kAlt);

    EXPECT_EQ(modPopup::SelectedText, c.selected);
    EXPECT_EQ(Header(), c.header);
    EXPECT_EQ(frmHelp::mnuWordlark().Item({"mnuLarkSelection"}).enabled, c.headerEnabled);
    EXPECT_EQ(Clipboard().formats, before) << "the clipboard is only borrowed";
    EXPECT_EQ(modPopup::SavedClipboard.formats.size(), before.size());
    EXPECT_TRUE(NoKeyLeftDown());
    EXPECT_LT(fake::Now() - start, modPopup::kCopyTimeout + 0.01) << "the wait is bounded";
  }
}

TEST_F(TransferTest, WithNothingCopiedTheCaptureGivesUpAfterItsTimeoutAndWritesNothing) {
  Foreground().selectionLength = 0;
  const uint64_t sequence = Clipboard().sequence;
  const double start = fake::Now();
  modPopup::CaptureSelection(kAlt);
  EXPECT_GE(fake::Now() - start, modPopup::kCopyTimeout);
  EXPECT_EQ(Clipboard().sequence, sequence) << "nothing written, nothing to give back";
  EXPECT_EQ(fake::CountOf("Clipboard.GetText"), 0u);
}

// The held key goes back down only while the user still holds it.
TEST_F(TransferTest, AltLetGoDuringTheCaptureIsNotPressedAgain) {
  for (bool letGo : {false, true}) {
    SCOPED_TRACE(letGo ? "let go" : "still held");
    SetUp();
    if (letGo) fake::After(0, [] { fake::UserReleases(kAlt); });  // at the first pump
    modPopup::CaptureSelection(kAlt);
    EXPECT_EQ(fake::CountOf("keybd_event(18,0,0,0)"), letGo ? 0u : 1u);
    EXPECT_EQ(Keyboard().down[kAlt], !letGo);
    EXPECT_EQ(modPopup::SelectedText, u"quick");
    EXPECT_TRUE(NoKeyLeftDown());
  }
}

// A nested capture during the pumps overwrites the module state; each gives back its own.
TEST_F(TransferTest, ANestedCaptureDoesNotMakeTheOuterOneGiveBackTheSelection) {
  Foreground().copyDelay = 0;  // the outer copy lands at the sixth pump
  fake::After(0.0065, [] { modPopup::CaptureSelection(kAlt); });  // the seventh: saves "quick"
  modPopup::CaptureSelection(kAlt);
  EXPECT_EQ(modPopup::SavedClipboard.formats.at(0).data, fake::TextBytes(u"quick"));
  EXPECT_EQ(Clipboard().formats.at(fake::kTextFormat), fake::TextBytes(u"copied earlier"));
}

TEST_F(TransferTest, ThePasteGivesBackWhatTheClipboardHeldUnlessSomeoneCopiedMeanwhile) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::u16string replacement;
    std::u16string pasted;  // what the program's text shows
    Formats after;
  };
  const Formats earlier = {{fake::kTextFormat, fake::TextBytes(u"copied earlier")}};
  const Formats theirs = {{fake::kTextFormat, fake::TextBytes(u"theirs")}};
  const std::vector<Case> cases = {
      {"before any capture", [] {}, u"swift", u"The swift brown fox", earlier},
      {"a picture on the clipboard", [] { fake::OtherProgramCopies(kImage); }, u"swift",
       u"The swift brown fox", kImage},
      {"an empty replacement", [] {}, u"", u"The  brown fox", earlier},
      {"a replacement with &", [] {}, u"R&B", u"The R&B brown fox", earlier},
      {"someone copies during the pause",
       [] { fake::After(0.1, [] { fake::OtherProgramCopiesText(u"theirs"); }); }, u"swift",
       u"The swift brown fox", theirs},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    fake::UserReleases(kAlt);
    c.arrange();
    modPopup::PasteReplacement(c.replacement);
    fake::Pump();  // nothing more may land afterwards
    EXPECT_EQ(Foreground().text, c.pasted);
    EXPECT_EQ(Clipboard().formats, c.after);
    EXPECT_TRUE(modPopup::SelectedText.empty()) << "the paste leaves the capture's state alone";
    EXPECT_TRUE(modPopup::SavedClipboard.formats.empty());
    EXPECT_TRUE(NoKeyLeftDown());
  }
}

// The pause ends at the first reading that reaches its interval, midnight or not.
TEST_F(TransferTest, PauseEndsAtTheFirstReadingThatReachesItsInterval) {
  struct Case {
    float seconds;
    double perPump;
    double clockAt;
    size_t pumps;
  };
  const std::vector<Case> cases = {
      {0.0f, 0.001, 1000.0, 0},        {-1.0f, 0.001, 1000.0, 0}, {0.25f, 0.0625, 1024.0, 4},
      {0.25f, 0.05, 1024.0, 5},        {0.2f, 0.1, 1000.0, 2},    {0.2f, 0.07, 86399.9, 3},
      {std::nanf(""), 0.1, 1000.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.seconds << " s at " << c.perPump << " s per pump");
    fake::Log().clear();
    fake::SetNow(c.clockAt);
    fake::SetSecondsPerPump(c.perPump);
    modPopup::Pause(c.seconds);
    EXPECT_EQ(fake::CountOf("DoEvents"), c.pumps);
  }
}

}  // namespace
}  // namespace wl::test
