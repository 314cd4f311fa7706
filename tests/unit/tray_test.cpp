// The tray icon and its menu.
#include "program_fixture.h"

namespace wl::test {
namespace {

using fake::MenuAnswer;

class TrayTest : public ProgramTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(TrayTest, StartupAddsTheIconWithTheWindowsCaptionAsItsTip) {
  EXPECT_EQ(desktop.tray.tip, u"Wordlark 1.0");
}

// A double-click brings the window back, also when it is already shown.
TEST_F(TrayTest, ADoubleClickRestoresTheWindow) {
  desktop.window.Click("ok");
  for (int i = 0; i < 2; ++i) {
    desktop.tray.Raise(TrayEvent::DoubleClick);
    EXPECT_TRUE(desktop.window.IsVisible());
    EXPECT_EQ(desktop.window.State(), WindowState::Normal);
  }
  EXPECT_TRUE(desktop.menus.shown.empty());
}

TEST_F(TrayTest, TheRightButtonsReleaseOpensTheMenuWithItsFiveItems) {
  desktop.tray.Raise(TrayEvent::RightButtonUp);
  ASSERT_EQ(desktop.menus.shown.size(), 1u);
  std::vector<std::tuple<std::u16string, char16_t, Command>> items;
  for (const MenuItem& item : LastMenu()) {
    EXPECT_TRUE(item.enabled);
    items.emplace_back(item.separator ? u"-" : item.caption, AccessKey(item.caption), item.command);
  }
  EXPECT_EQ(items, (std::vector<std::tuple<std::u16string, char16_t, Command>>{
                       {u"&Thesaurus", u't', Command::OpenThesaurus},
                       {u"&Help", u'h', Command::ShowHelp},
                       {u"-", 0, Command::None},
                       {u"&Cancel", u'c', Command::None},
                       {u"E&xit Wordlark", u'x', Command::Exit},
                   }));
}

struct ItemCase {
  std::string name;
  MenuAnswer answer;
  bool dialog;  // the thesaurus dialog opened, on an empty text
  bool shown;   // the help window came back
};

class TrayMenuItem : public TrayTest, public ::testing::WithParamInterface<ItemCase> {};

// Each choice, with the help window hidden. Nothing is typed, pasted or put on the clipboard.
TEST_P(TrayMenuItem, DoesWhatItSays) {
  desktop.clipboard.OtherProgramCopiesText(u"kept");
  word.dialogReplacement = u"ignored";
  desktop.window.Click("ok");
  word.dialogOpenedOn.clear();
  desktop.menus.answers.push_back(GetParam().answer);
  desktop.tray.Raise(TrayEvent::RightButtonUp);

  EXPECT_EQ(word.dialogOpenedOn,
            GetParam().dialog ? std::vector<std::u16string>{u""} : std::vector<std::u16string>{});
  EXPECT_EQ(desktop.window.IsVisible(), GetParam().shown);
  EXPECT_TRUE(desktop.window.IsOpen());
  EXPECT_EQ(desktop.clipboard.Held(), fake::Clipboard::TextFormats(u"kept"));
  EXPECT_TRUE(desktop.keyboard.sent.empty());
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Items, TrayMenuItem,
    ::testing::Values(ItemCase{"Thesaurus", MenuAnswer::Choose(Command::OpenThesaurus), true,
                               false},
                      ItemCase{"Help", MenuAnswer::Choose(Command::ShowHelp), false, true},
                      ItemCase{"Cancel", MenuAnswer::Choose(Command::None), false, false},
                      ItemCase{"closed without a choice", MenuAnswer::Cancel(), false, false}),
    kByName);

TEST_F(TrayTest, ExitInTheMenuRemovesTheIconAndEndsTheProgram) {
  desktop.menus.answers.push_back(MenuAnswer::Choose(Command::Exit));
  desktop.tray.Raise(TrayEvent::RightButtonUp);
  EXPECT_FALSE(desktop.tray.tip.has_value());
  EXPECT_FALSE(desktop.window.IsOpen());
  EXPECT_TRUE(WordQuit());
}

}  // namespace
}  // namespace wl::test
