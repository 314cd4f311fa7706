// The text transfer: the keys of the copy and the paste, the waits, and the clipboard that is
// only borrowed.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "app/help_window.h"
#include "case_name.h"
#include "platform/fake/desktop.h"
#include "platform/text.h"
#include "popup/text_transfer.h"

namespace wl::test {
namespace {

using Formats = fake::Clipboard::Formats;

const Formats kImage = {{"image/png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0x7F}}};
const Formats kEarlier = fake::Clipboard::TextFormats(u"copied earlier");

// The transfer alone on a fresh desktop: the user has selected "quick" in an editor and holds
// the gesture's Alt.
class TransferTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop.clipboard.OtherProgramCopiesText(u"copied earlier");
    desktop.foreground.Open(u"The quick brown fox", 4, 5);
    desktop.keyboard.UserPresses(Key::Alt);
  }

  std::string KeysSent() const { return fake::Describe(desktop.keyboard.sent); }

  fake::Desktop desktop{HelpWindowLayout()};
  TextTransfer transfer{desktop.keyboard, desktop.clipboard, desktop.foreground, desktop.loop};
};

// The program must see Ctrl+C, not Ctrl+Alt+C; the user's Alt goes back down after it.
TEST_F(TransferTest, CaptureLetsGoOfAltAroundCtrlCAndGivesTheClipboardBack) {
  EXPECT_EQ(transfer.CaptureSelection(), u"quick");
  EXPECT_EQ(KeysSent(), "-Alt +Ctrl +C -C -Ctrl +Alt");
  EXPECT_EQ(desktop.foreground.shortcutsSeen, std::vector<std::string>{"Ctrl+C"});
  EXPECT_EQ(desktop.clipboard.Held(), kEarlier);
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
}

TEST_F(TransferTest, PasteAfterAltWasLetGoSendsCtrlVAlone) {
  desktop.keyboard.UserReleases(Key::Alt);
  transfer.PasteReplacement(u"swift");
  EXPECT_EQ(KeysSent(), "+Ctrl +V -V -Ctrl");
  EXPECT_EQ(desktop.foreground.text, u"The swift brown fox");
  EXPECT_EQ(desktop.clipboard.Held(), kEarlier);
}

TEST_F(TransferTest, PasteWithAltStillHeldLetsGoOfItAroundCtrlV) {
  transfer.PasteReplacement(u"swift");
  EXPECT_EQ(KeysSent(), "-Alt +Ctrl +V -V -Ctrl +Alt");
  EXPECT_EQ(desktop.foreground.shortcutsSeen, std::vector<std::string>{"Ctrl+V"});
  EXPECT_EQ(desktop.foreground.text, u"The swift brown fox");
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
}

// The capture pressed Alt again for the user, so the program takes Alt as held until a release
// of ours reaches it; the user's own release does not when our menu has the keyboard (so on
// Windows). The paste releases it before Ctrl+V although the system reads Alt as up. Once
// released, a later paste has nothing to release.
TEST_F(TransferTest, PasteReleasesTheAltThatTheCapturePressedAgain) {
  transfer.CaptureSelection();
  desktop.keyboard.UserReleases(Key::Alt);  // while our menu is up
  for (const std::string expected : {"-Alt +Ctrl +V -V -Ctrl", "+Ctrl +V -V -Ctrl"}) {
    desktop.keyboard.sent.clear();
    transfer.PasteReplacement(u"swift");
    EXPECT_EQ(KeysSent(), expected);
    EXPECT_EQ(desktop.foreground.shortcutsSeen.back(), "Ctrl+V");
    EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
  }
}

// Alt goes back down only while the user still holds it.
TEST_F(TransferTest, AltLetGoDuringTheCaptureIsNotPressedAgain) {
  desktop.clock.After(0, [&] { desktop.keyboard.UserReleases(Key::Alt); });  // at the first events
  EXPECT_EQ(transfer.CaptureSelection(), u"quick");
  EXPECT_EQ(KeysSent(), "-Alt +Ctrl +C -C -Ctrl");
  EXPECT_FALSE(desktop.keyboard.Down(Key::Alt));
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
}

// A program that owns the desktop's selection is read without a key: nothing is copied, the
// clipboard is not even borrowed. Only the user's Alt goes up and down again (with the mask
// keys), so that its release after the withheld click is no Alt tap.
TEST_F(TransferTest, TheProgramsOwnSelectionIsReadWithoutKeys) {
  desktop.foreground.ownsSelection = true;
  const uint64_t changes = desktop.clipboard.ChangeCount();
  EXPECT_EQ(transfer.CaptureSelection(), u"quick");
  EXPECT_EQ(KeysSent(), "-Alt +Alt");
  EXPECT_EQ(desktop.clipboard.ChangeCount(), changes);
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
}

// The synonym is typed: the clipboard is never written, and the user's Alt goes up around the
// keys (Alt+s would be an access key) and back down only while the user holds it.
TEST_F(TransferTest, ASynonymTheLayoutCanTypeIsTypedAndTheClipboardLeftAlone) {
  desktop.foreground.ownsSelection = true;
  transfer.CaptureSelection();
  const uint64_t changes = desktop.clipboard.ChangeCount();
  for (const bool stillHeld : {false, true}) {
    desktop.foreground.Open(u"The quick brown fox", 4, 5);
    desktop.keyboard.sent.clear();
    stillHeld ? desktop.keyboard.UserPresses(Key::Alt) : desktop.keyboard.UserReleases(Key::Alt);
    transfer.PasteSynonym(u"swift");
    // The Alt that the capture pressed again goes up before the keys in either case.
    EXPECT_EQ(KeysSent(), stillHeld ? "-Alt 'swift' +Alt" : "-Alt 'swift'");
    EXPECT_EQ(desktop.foreground.text, u"The swift brown fox");
    EXPECT_TRUE(desktop.foreground.typedWithModifiers.empty());
    EXPECT_EQ(desktop.clipboard.ChangeCount(), changes);
    EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
  }
}

struct RouteCase {
  std::string name;
  std::u16string selected;  // what the user selected in "The quick fox", around "quick"
  std::u16string synonym;
  bool typed;
};

class SynonymRoute : public TransferTest, public ::testing::WithParamInterface<RouteCase> {};

// Typed where typing only inserts the text; anything else goes the clipboard's way and still
// lands, the clipboard given back.
TEST_P(SynonymRoute, TypesWhatTheLayoutCanTypeAndPastesTheRest) {
  const RouteCase& c = GetParam();
  desktop.keyboard.layoutHas = [](char16_t ch) { return ch >= 0x20 && ch < 0x7F; };
  desktop.foreground.Open(u"The " + c.selected + u"fox", 4, c.selected.size());
  desktop.foreground.ownsSelection = true;
  transfer.CaptureSelection();
  desktop.keyboard.UserReleases(Key::Alt);
  desktop.keyboard.sent.clear();  // the choice's keys only
  const uint64_t changes = desktop.clipboard.ChangeCount();
  transfer.PasteSynonym(c.synonym);
  desktop.clock.Pass(3.0);

  const std::u16string blanks = c.selected.substr(5);  // after "quick"
  EXPECT_EQ(desktop.foreground.text, u"The " + c.synonym + blanks + u"fox");
  // The Alt that the capture pressed again goes up first, either way.
  EXPECT_EQ(KeysSent(),
            c.typed ? "-Alt '" + Utf8(c.synonym + blanks) + "'" : "-Alt +Ctrl +V -V -Ctrl");
  EXPECT_EQ(desktop.clipboard.ChangeCount() == changes, c.typed) << "written only to paste";
  EXPECT_EQ(desktop.clipboard.Held(), kEarlier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SynonymRoute,
    ::testing::Values(
        RouteCase{"a word", u"quick ", u"swift", true},
        RouteCase{"words with capitals and punctuation", u"quick ", u"Fast-moving (very)", true},
        RouteCase{"the longest typed", u"quick", std::u16string(kLongestTyped, u'a'), true},
        RouteCase{"one longer", u"quick", std::u16string(kLongestTyped + 1, u'a'), false},
        RouteCase{"a character the layout lacks", u"quick ", u"café", false},
        RouteCase{"a selection ending in a line break", u"quick\n", u"swift", false},
        RouteCase{"a selection ending in a tab", u"quick\t", u"swift", false}),
    kByName);

struct CaptureCase {
  std::string name;
  std::function<void(fake::Desktop&)> arrange;
  std::u16string selected;
};

class Capture : public TransferTest, public ::testing::WithParamInterface<CaptureCase> {};

// The capture waits for the program's copy and gives the clipboard back whatever it held.
TEST_P(Capture, ReadsTheCopyWhenItLandsAndLeavesTheClipboardAsItWas) {
  GetParam().arrange(desktop);
  const Formats before = desktop.clipboard.Held();
  const double start = desktop.clock.Now();

  EXPECT_EQ(transfer.CaptureSelection(), GetParam().selected);

  EXPECT_EQ(desktop.clipboard.Held(), before) << "the clipboard is only borrowed";
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
  EXPECT_LE(desktop.clock.Now() - start, kCopyTimeout) << "the wait is bounded";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Capture,
    ::testing::Values(
        CaptureCase{"a quick program", [](auto& d) { d.foreground.copyDelay = 0.001; }, u"quick"},
        CaptureCase{"a program copying at once", [](auto& d) { d.foreground.copyDelay = 0; },
                    u"quick"},
        CaptureCase{"a slow program", [](auto& d) { d.foreground.copyDelay = 0.45; }, u"quick"},
        CaptureCase{"nothing selected", [](auto& d) { d.foreground.selectionLength = 0; }, u""},
        CaptureCase{"a program slower than the timeout",
                    [](auto& d) { d.foreground.copyDelay = 0.55; }, u""},
        CaptureCase{"a picture on the clipboard",
                    [](auto& d) { d.clipboard.OtherProgramCopies(kImage); }, u"quick"},
        CaptureCase{"an empty clipboard", [](auto& d) { d.clipboard.OtherProgramCopies({}); },
                    u"quick"},
        CaptureCase{"text beyond Latin-1",
                    [](auto& d) { d.foreground.Open(u"ein \u00DCber\u20AC \U0001F600", 4, 8); },
                    u"\u00DCber\u20AC \U0001F600"}),
    kByName);

TEST_F(TransferTest, WithNothingCopiedTheCaptureGivesUpAfterItsTimeoutAndWritesNothing) {
  desktop.foreground.selectionLength = 0;
  const uint64_t changes = desktop.clipboard.ChangeCount();
  const double start = desktop.clock.Now();
  EXPECT_EQ(transfer.CaptureSelection(), u"");
  EXPECT_DOUBLE_EQ(desktop.clock.Now() - start, kCopyTimeout);
  EXPECT_EQ(desktop.clipboard.ChangeCount(), changes) << "nothing written, nothing to give back";
}

// A capture nested in the outer one's wait, just after the outer copy landed, saves that copy
// and gives it back; the outer capture still reads its copy and gives back what was there first.
TEST_F(TransferTest, ANestedCaptureGivesBackItsOwnSaveAndTheOuterOneTheFirst) {
  const auto hear = desktop.keyboard.foreground;
  bool nested = false;
  desktop.keyboard.foreground = [&](fake::KeyEvent event) {
    hear(event);  // the program schedules its copy first
    if (event != fake::KeyEvent{Key::C, false, {}} || std::exchange(nested, true)) return;
    desktop.clock.After(desktop.foreground.copyDelay, [&] { transfer.CaptureSelection(); });
  };
  EXPECT_EQ(transfer.CaptureSelection(), u"quick");
  EXPECT_EQ(desktop.foreground.shortcutsSeen.size(), 2u) << "the nested capture copied too";
  EXPECT_EQ(desktop.clipboard.Held(), kEarlier);
}

struct PasteCase {
  std::string name;
  std::function<void(fake::Desktop&)> arrange;
  std::u16string replacement;
  std::u16string textAfter;
  Formats clipboardAfter;
};

class Paste : public TransferTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(Paste, GivesBackWhatTheClipboardHeldUnlessSomeoneCopiedMeanwhile) {
  desktop.keyboard.UserReleases(Key::Alt);
  GetParam().arrange(desktop);
  transfer.PasteReplacement(GetParam().replacement);
  desktop.clock.Pass(1.0);  // nothing more may land afterwards
  EXPECT_EQ(desktop.foreground.text, GetParam().textAfter);
  EXPECT_EQ(desktop.clipboard.Held(), GetParam().clipboardAfter);
  EXPECT_TRUE(desktop.keyboard.NoneLeftDown());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Paste,
    ::testing::Values(
        PasteCase{"text on the clipboard", [](auto&) {}, u"swift", u"The swift brown fox",
                  kEarlier},
        PasteCase{"a picture on the clipboard",
                  [](auto& d) { d.clipboard.OtherProgramCopies(kImage); }, u"swift",
                  u"The swift brown fox", kImage},
        PasteCase{"an empty clipboard",
                  [](auto& d) { d.clipboard.OtherProgramCopies({}); },
                  u"swift",
                  u"The swift brown fox",
                  {}},
        PasteCase{"an empty replacement", [](auto&) {}, u"", u"The  brown fox", kEarlier},
        PasteCase{"a replacement with an ampersand", [](auto&) {}, u"R&B", u"The R&B brown fox",
                  kEarlier},
        // Some editors take the clipboard over with what they pasted, at every paste: that is
        // no copy of the user's.
        PasteCase{"the program takes our text over after its paste",
                  [](auto& d) {
                    d.clock.After(0.01, [&d] { d.clipboard.OtherProgramCopiesText(u"swift"); });
                  },
                  u"swift", u"The swift brown fox", kEarlier},
        PasteCase{"someone copies during the pause",
                  [](auto& d) {
                    d.clock.After(0.1, [&d] { d.clipboard.OtherProgramCopiesText(u"theirs"); });
                  },
                  u"swift", u"The swift brown fox", fake::Clipboard::TextFormats(u"theirs")}),
    kByName);

// A clipboard manager fetches whatever comes onto the clipboard at once; the program reads our
// text a second after Ctrl+V. The manager's fetch is no sign that the program has pasted.
TEST_F(TransferTest, AFetchAsTheTextArrivesIsNotTheProgramsPaste) {
  desktop.keyboard.UserReleases(Key::Alt);
  desktop.foreground.pasteDelay = 1.0;
  desktop.clock.After(0, [&] { desktop.clipboard.OtherProgramReadsText(); });
  transfer.PasteReplacement(u"swift");
  desktop.clock.Pass(3.0);
  EXPECT_EQ(desktop.foreground.text, u"The swift brown fox");
  EXPECT_EQ(desktop.clipboard.Held(), kEarlier);
}

struct BlanksCase {
  std::string name;
  std::u16string before, selected, after;  // the line and what of it the user selected
  std::u16string textAfter;
};

class SynonymPaste : public TransferTest, public ::testing::WithParamInterface<BlanksCase> {};

// The lookup leaves the blanks around the word out; the paste puts them back around the
// synonym, whatever kind they are.
TEST_P(SynonymPaste, KeepsTheBlanksAroundTheSelection) {
  const BlanksCase& c = GetParam();
  desktop.foreground.Open(c.before + c.selected + c.after, c.before.size(), c.selected.size());
  transfer.CaptureSelection();
  desktop.keyboard.UserReleases(Key::Alt);
  transfer.PasteSynonym(u"speedy");
  desktop.clock.Pass(1.0);
  EXPECT_EQ(desktop.foreground.text, c.textAfter);
  EXPECT_EQ(desktop.clipboard.Held(), kEarlier);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SynonymPaste,
    ::testing::Values(
        BlanksCase{"the word alone", u"The ", u"quick", u" fox", u"The speedy fox"},
        BlanksCase{"two spaces each side", u"The", u"  quick  ", u"fox", u"The  speedy  fox"},
        BlanksCase{"a trailing line break", u"The ", u"quick\n", u"fox", u"The speedy\nfox"},
        BlanksCase{"a trailing Windows line break", u"", u"quick\r\n", u"fox",
                   u"speedy\r\nfox"},
        BlanksCase{"tabs and no-break spaces", u"a", u"\t\u00A0quick\u3000", u"b",
                   u"a\t\u00A0speedy\u3000b"}),
    kByName);

// Moments after the paste began (in seconds) at which something happens on the desktop, each
// a reading of the clock for the pause.
struct PauseCase {
  std::string name;
  std::vector<double> wakeUps;
};

class PastePause : public TransferTest, public ::testing::WithParamInterface<PauseCase> {};

// Our text stays on the clipboard until the first reading that reaches 0.2 s, and no longer.
TEST_P(PastePause, EndsAtTheFirstReadingThatReachesItsInterval) {
  desktop.keyboard.UserReleases(Key::Alt);
  const double start = desktop.clock.Now();
  std::vector<std::pair<double, std::u16string>> seen;
  for (double offset : GetParam().wakeUps) {
    desktop.clock.At(start + offset,
                     [&, offset] { seen.emplace_back(offset, desktop.clipboard.Text()); });
  }
  transfer.PasteReplacement(u"swift");

  const double ended = desktop.clock.Now() - start;
  EXPECT_GE(static_cast<float>(ended), kPasteSettle);
  EXPECT_LT(ended, static_cast<double>(kPasteSettle) + 1e-7) << "not a moment longer";
  EXPECT_EQ(desktop.clipboard.Held(), kEarlier);
  EXPECT_EQ(desktop.foreground.text, u"The swift brown fox");
  for (const auto& [offset, text] : seen) {
    if (offset <= ended) {
      EXPECT_EQ(text, u"swift") << "at " << offset << " s";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, PastePause,
                         ::testing::Values(PauseCase{"nothing happens", {}},
                                           PauseCase{"exactly 0.2 s", {static_cast<double>(0.2f)}},
                                           PauseCase{"every 0.0625 s",
                                                     {0.0625, 0.125, 0.1875, 0.25}},
                                           PauseCase{"every 0.05 s", {0.05, 0.1, 0.15, 0.2, 0.25}},
                                           PauseCase{"just before", {0.1999}}),
                         kByName);

// When the program reads our text after Ctrl+V (seconds after the paste began; the first is its
// own paste), and when someone else copies, if anyone does.
struct ReadCase {
  std::string name;
  std::vector<double> reads;
  double theirCopy;  // 0: nobody copies
  double givenBack;
  std::u16string textAfter;
};

class PasteRead : public TransferTest, public ::testing::WithParamInterface<ReadCase> {};

// A slow program still pastes our text: the clipboard goes back a grace after its last read,
// never before the settle pause, and at the latest at the limit when nobody reads it.
TEST_P(PasteRead, GivesTheClipboardBackOnceTheProgramHasReadIt) {
  const ReadCase& c = GetParam();
  desktop.keyboard.UserReleases(Key::Alt);
  const double start = desktop.clock.Now();
  desktop.foreground.pasteDelay = c.reads.front();
  std::vector<bool> marked;
  const auto noteMark = [&] {
    marked.push_back(desktop.clipboard.Held().contains(fake::Clipboard::kTemporaryMark));
  };
  desktop.clock.At(start + c.reads.front(), noteMark);
  for (size_t i = 1; i < c.reads.size(); ++i) {
    desktop.clock.At(start + c.reads[i], [&] {
      noteMark();
      desktop.clipboard.OtherProgramReadsText();
    });
  }
  if (c.theirCopy > 0) {
    desktop.clock.At(start + c.theirCopy,
                     [&] { desktop.clipboard.OtherProgramCopiesText(u"theirs"); });
  }

  transfer.PasteReplacement(u"swift");

  EXPECT_NEAR(desktop.clock.Now() - start, c.givenBack, 1e-6);
  desktop.clock.Pass(3.0);
  EXPECT_EQ(desktop.foreground.text, c.textAfter);
  EXPECT_EQ(desktop.clipboard.Held(),
            c.theirCopy > 0 ? fake::Clipboard::TextFormats(u"theirs") : kEarlier);
  for (size_t i = 0; i < marked.size(); ++i) {
    EXPECT_EQ(marked[i], c.reads[i] < c.givenBack) << "our text, marked, at read " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PasteRead,
    ::testing::Values(
        ReadCase{"a quick program", {0.005}, 0, static_cast<double>(kPasteSettle),
                 u"The swift brown fox"},
        ReadCase{"a program reading a second late", {1.0}, 0, 1.0 + kPasteReadGrace,
                 u"The swift brown fox"},
        ReadCase{"a second read within the grace", {1.0, 1.05}, 0, 1.05 + kPasteReadGrace,
                 u"The swift brown fox"},
        ReadCase{"a program slower than the limit", {2.5}, 0, kPasteReadLimit,
                 u"The copied earlier brown fox"},
        ReadCase{"someone copies while the program is slow", {1.0}, 0.5, 0.5,
                 u"The theirs brown fox"}),
    kByName);

}  // namespace
}  // namespace wl::test
