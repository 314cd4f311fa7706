// The help window: its layout, its keys and the contact link.
#include <algorithm>

#include "program_fixture.h"

namespace wl::test {
namespace {

const ControlDef& Control(const std::string& id) {
  const auto& controls = HelpWindowLayout().controls;
  const auto it = std::find_if(controls.begin(), controls.end(),
                               [&](const ControlDef& c) { return c.id == id; });
  if (it == controls.end()) throw std::runtime_error("no control " + id);
  return *it;
}

size_t DrawingPosition(const std::string& id) {
  return static_cast<size_t>(&Control(id) - HelpWindowLayout().controls.data());
}

TEST(HelpWindowLayoutTest, TheFrameIsFixedWithACloseBoxOnly) {
  const FormLayout& form = HelpWindowLayout();
  EXPECT_EQ(form.caption, u"Wordlark 1.0");
  EXPECT_EQ(form.icon, "wordlark");
  EXPECT_TRUE(form.fixedSingleBorder);
  EXPECT_TRUE(form.controlBox);
  EXPECT_FALSE(form.minButton);
  EXPECT_FALSE(form.maxButton);
  EXPECT_EQ(std::make_pair(form.clientWidth, form.clientHeight), std::make_pair(4560, 5475));
  EXPECT_EQ(std::make_pair(form.left, form.top), std::make_pair(3165, 2820));
  EXPECT_EQ(form.controls.size(), 8u);
}

struct ControlCase {
  std::string name;  // the control's id
  ControlKind kind;
  TwipsRect rect;
  std::u16string caption;
  std::u16string face;  // empty: the window's default font
  float points;
  bool underline;
  std::optional<Rgb> colour;
  bool autoSize, wordWrap;
  int16_t tabIndex;
  Command command;
};

class HelpWindowControl : public ::testing::TestWithParam<ControlCase> {};

// Every control's place, text, font and behaviour, as the window must show them.
TEST_P(HelpWindowControl, HasItsPlaceTextFontAndCommand) {
  const ControlCase& row = GetParam();
  const ControlDef& c = Control(row.name);
  EXPECT_EQ(c.kind, row.kind);
  EXPECT_EQ(std::vector<int32_t>({c.rect.left, c.rect.top, c.rect.width, c.rect.height}),
            std::vector<int32_t>({row.rect.left, row.rect.top, row.rect.width, row.rect.height}));
  EXPECT_EQ(c.caption, row.caption);
  EXPECT_EQ(c.foreColor, row.colour);
  EXPECT_EQ(c.autoSize, row.autoSize);
  EXPECT_EQ(c.wordWrap, row.wordWrap);
  EXPECT_EQ(c.tabIndex, row.tabIndex);
  EXPECT_EQ(c.command, row.command);
  EXPECT_EQ(c.alignment, Alignment::Left);
  EXPECT_TRUE(c.opaque);
  if (row.face.empty()) {
    EXPECT_FALSE(c.font.has_value());
    return;
  }
  ASSERT_TRUE(c.font.has_value());
  EXPECT_EQ(c.font->face, row.face);
  EXPECT_EQ(c.font->points, row.points);
  EXPECT_EQ(c.font->underline, row.underline);
  EXPECT_EQ(c.font->weight, 400);
  EXPECT_FALSE(c.font->italic);
  EXPECT_FALSE(c.font->strikeout);
  EXPECT_EQ(c.font->charset, 0);
}

const std::u16string kSans = u"MS Sans Serif";
constexpr auto kLabel = ControlKind::Label;
constexpr auto kButton = ControlKind::Button;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Controls, HelpWindowControl,
    ::testing::Values(
        ControlCase{"icon", ControlKind::Image, {180, 90, 960, 960}, u"", u"", 0, false, {},
                    false, false, -1, Command::None},
        ControlCase{"title", kLabel, {1290, 330, 2805, 540}, u"Wordlark 1.0", u"Arial", 24, false,
                    {}, true, false, 1, Command::None},
        ControlCase{"howTo", kLabel, {315, 1155, 4120, 1035},
                    u"To use Wordlark, highlight a word in any program, hold down the Alt key, and "
                    u"right-click on the word.  Then, select an appropriate synonym.",
                    kSans, 9.75f, false, {}, false, true, 2, Command::None},
        ControlCase{"trayWay", kLabel, {315, 2385, 4120, 1305},
                    u"If you are using a program in which the above method does not work, you may "
                    u"access the thesaurus by right-clicking on the Wordlark icon in the system "
                    u"tray and selecting \"Thesaurus\".",
                    kSans, 9.75f, false, {}, false, true, 6, Command::None},
        ControlCase{"questions", kLabel, {315, 3885, 4120, 570},
                    u"If you have any questions or comments about the program, don't hesitate to ",
                    kSans, 9.75f, false, {}, false, true, 4, Command::None},
        ControlCase{"contact", kLabel, {2925, 4125, 1020, 240}, u"contact me.", kSans, 9.75f,
                    true, Rgb{0, 0, 255}, true, false, 5, Command::OpenContactPage},
        ControlCase{"exit", kButton, {270, 4725, 1215, 495}, u"E&xit", u"", 0, false, {}, false,
                    false, 3, Command::Exit},
        ControlCase{"ok", kButton, {3105, 4725, 1215, 495}, u"OK", u"", 0, false, {}, false,
                    false, 0, Command::Minimize}),
    kByName);
// clang-format on

TEST(HelpWindowLayoutTest, TheIconIsStretchedAndTheContactLinkEndsTheSentenceAboveIt) {
  EXPECT_EQ(Control("icon").picture, "wordlark");
  EXPECT_TRUE(Control("icon").stretch);

  const ControlDef& questions = Control("questions");
  const ControlDef& contact = Control("contact");
  EXPECT_GT(DrawingPosition("contact"), DrawingPosition("questions")) << "drawn above it";
  EXPECT_EQ(contact.continues, "questions");
  EXPECT_EQ(contact.rect.top, questions.rect.top + 240) << "one text line below its top";
  EXPECT_GE(contact.rect.left, questions.rect.left);
  EXPECT_LE(contact.rect.left + contact.rect.width, questions.rect.left + questions.rect.width);
  EXPECT_LE(contact.rect.top + contact.rect.height, questions.rect.top + questions.rect.height);
}

TEST(HelpWindowLayoutTest, OnlyTheButtonsTakeTheFocusAndOnlyExitHasAnAccessKey) {
  const auto order = FocusOrder(HelpWindowLayout());
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->id, "ok");
  EXPECT_EQ(order[1]->id, "exit");
  for (const ControlDef& c : HelpWindowLayout().controls) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.isDefault, c.id == "ok");
    EXPECT_EQ(c.isCancel, c.id == "exit");
    EXPECT_EQ(AccessKey(c.caption), c.id == "exit" ? u'x' : 0);
  }
}

TEST(HelpWindowLayoutTest, TheBuiltInContactAddressIsAnHttpAddressOfTheContactPage) {
  const std::u16string url = BuiltInTexts().contactUrl;
  EXPECT_EQ(url.rfind(u"http", 0), 0u);
  EXPECT_TRUE(url.ends_with(u"/files/contact.html"));
}

struct KeysCase {
  std::string name;
  std::vector<fake::WindowKey> keys;
  bool ends;  // otherwise the window hides to the tray
};

class HelpWindowKeys : public ProgramTest, public ::testing::WithParamInterface<KeysCase> {};

// Keys at the freshly shown window. The focus starts on OK; Tab moves it between OK and Exit;
// Escape and Alt+X choose Exit wherever the focus is.
TEST_P(HelpWindowKeys, HideTheWindowOrEndTheProgram) {
  Start();
  for (fake::WindowKey key : GetParam().keys) desktop.window.Press(key);
  EXPECT_EQ(desktop.window.IsOpen(), !GetParam().ends);
  EXPECT_FALSE(desktop.window.IsVisible());
}

using enum fake::WindowKey;
INSTANTIATE_TEST_SUITE_P(Keys, HelpWindowKeys,
                         ::testing::Values(KeysCase{"Enter", {Enter}, false},
                                           KeysCase{"Tab Enter", {Tab, Enter}, true},
                                           KeysCase{"Tab Tab Enter", {Tab, Tab, Enter}, false},
                                           KeysCase{"Escape", {Escape}, true},
                                           KeysCase{"Tab Escape", {Tab, Escape}, true},
                                           KeysCase{"Alt X", {AltX}, true},
                                           KeysCase{"Tab Alt X", {Tab, AltX}, true}),
                         kByName);

class HelpWindowTest : public ProgramTest {
 protected:
  void SetUp() override { Start(); }
};

// "contact me." hands the address to the shell and leaves the window as it is.
TEST_F(HelpWindowTest, TheContactLinkHandsTheAddressToTheShell) {
  desktop.window.Click("contact");
  EXPECT_EQ(desktop.shell.opened, std::vector<std::u16string>{kTexts.contactUrl});
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(HelpWindowTest, ClicksOnTheOtherLabelsAndTheIconDoNothing) {
  for (const char* id : {"icon", "title", "howTo", "trayWay", "questions"})
    desktop.window.Click(id);
  EXPECT_TRUE(desktop.shell.opened.empty());
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(HelpWindowTest, AShellOutOfReachIsReportedAndTheWindowStaysAsItWas) {
  desktop.shell.unreachable = u"The shell cannot be reached";
  desktop.window.Click("contact");
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, GeneralBox(u"THE SHELL CANNOT BE REACHED"));
  EXPECT_TRUE(desktop.window.IsVisible());
  EXPECT_EQ(desktop.window.State(), WindowState::Normal);
}

}  // namespace
}  // namespace wl::test
