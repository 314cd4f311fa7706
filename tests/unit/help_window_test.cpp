// The help window: its layout, its keys and the contact link.
#include <algorithm>

#include "app/browser.h"
#include "desktop_fixture.h"

namespace wl::test {
namespace {

using fake::Shell;
using fake::Toolkit;

class HelpWindowTest : public DesktopTest {
 protected:
  static const ControlDef& Control(const std::string& name, int16_t index = -1) {
    const auto& controls = HelpWindowLayout().controls;
    auto it = std::find_if(controls.begin(), controls.end(),
                           [&](const ControlDef& c) { return c.name == name && c.index == index; });
    if (it == controls.end()) throw std::runtime_error("no control " + name);
    return *it;
  }
  static size_t DrawingPosition(const std::string& name, int16_t index = -1) {
    return static_cast<size_t>(&Control(name, index) - HelpWindowLayout().controls.data());
  }
};

TEST_F(HelpWindowTest, TheFrameIsFixedWithACloseBoxOnly) {
  const FormLayout& form = HelpWindowLayout();
  EXPECT_EQ(form.name, "frmHelp");
  EXPECT_EQ(form.caption, u"Wordlark 1.0");
  EXPECT_EQ(form.icon, "wordlark");
  EXPECT_TRUE(form.fixedSingleBorder);
  EXPECT_TRUE(form.controlBox);
  EXPECT_FALSE(form.minButton);
  EXPECT_FALSE(form.maxButton);
  EXPECT_EQ(std::make_pair(form.clientWidth, form.clientHeight), std::make_pair(4560, 5475));
  EXPECT_EQ(std::make_pair(form.left, form.top), std::make_pair(3165, 2820));
}

// Every control's place, text, font and behaviour, as the window must show them.
TEST_F(HelpWindowTest, EveryControlHasItsPlaceTextAndFont) {
  struct Row {
    ControlKind kind;
    const char* name;
    int16_t index;
    int32_t left, top, width, height;
    std::u16string caption;
    std::u16string face;  // empty: the window's default font
    float points;
    bool underline;
    std::optional<Rgb> colour;
    bool autoSize, wordWrap;
    int16_t tabIndex;
  };
  const auto L = ControlKind::Label;
  const auto B = ControlKind::Button;
  const std::u16string sans = u"MS Sans Serif";
  const std::vector<Row> rows = {
      {ControlKind::Image,
       "imgIcon",
       -1,
       180,
       90,
       960,
       960,
       u"",
       u"",
       0,
       false,
       {},
       false,
       false,
       -1},
      {L,
       "lblWordlark",
       -1,
       1290,
       330,
       2805,
       540,
       u"Wordlark 1.0",
       u"Arial",
       24,
       false,
       {},
       true,
       false,
       1},
      {L,
       "lblInfo",
       0,
       315,
       1155,
       4120,
       1035,
       u"To use Wordlark, highlight a word in any program, hold down the Alt key, and "
       u"right-click on the word.  Then, select an appropriate synonym.",
       sans,
       9.75f,
       false,
       {},
       false,
       true,
       2},
      {L,
       "lblInfo",
       2,
       315,
       2385,
       4120,
       1305,
       u"If you are using a program in which the above method does not work, you may access the "
       u"thesaurus by right-clicking on the Wordlark icon in the system tray and selecting "
       u"\"Thesaurus\".",
       sans,
       9.75f,
       false,
       {},
       false,
       true,
       6},
      {L,
       "lblInfo",
       1,
       315,
       3885,
       4120,
       570,
       u"If you have any questions or comments about the program, don't hesitate to ",
       sans,
       9.75f,
       false,
       {},
       false,
       true,
       4},
      {L, "lblContact", -1, 2925, 4125, 1020, 240, u"contact me.", sans, 9.75f, true,
       Rgb{0, 0, 255}, true, false, 5},
      {B, "cmdExit", -1, 270, 4725, 1215, 495, u"E&xit", u"", 0, false, {}, false, false, 3},
      {B, "cmdOK", -1, 3105, 4725, 1215, 495, u"OK", u"", 0, false, {}, false, false, 0},
  };
  ASSERT_EQ(HelpWindowLayout().controls.size(), rows.size());
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.name << "(" << row.index << ")");
    const ControlDef& c = Control(row.name, row.index);
    EXPECT_EQ(c.kind, row.kind);
    EXPECT_EQ(std::vector<int32_t>({c.rect.left, c.rect.top, c.rect.width, c.rect.height}),
              std::vector<int32_t>({row.left, row.top, row.width, row.height}));
    EXPECT_EQ(c.caption, row.caption);
    EXPECT_EQ(c.foreColor, row.colour);
    EXPECT_EQ(c.autoSize, row.autoSize);
    EXPECT_EQ(c.wordWrap, row.wordWrap);
    EXPECT_EQ(c.tabIndex, row.tabIndex);
    EXPECT_EQ(c.alignment, Alignment::Left);
    EXPECT_TRUE(c.opaque);
    if (row.face.empty()) {
      EXPECT_FALSE(c.font.has_value());
      continue;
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
}

TEST_F(HelpWindowTest, TheIconIsStretchedAndTheContactLinkEndsTheSentenceAboveIt) {
  EXPECT_EQ(Control("imgIcon").picture, "wordlark");
  EXPECT_TRUE(Control("imgIcon").stretch);

  const ControlDef& info = Control("lblInfo", 1);
  const ControlDef& contact = Control("lblContact");
  EXPECT_GT(DrawingPosition("lblContact"), DrawingPosition("lblInfo", 1)) << "drawn above it";
  EXPECT_EQ(contact.continues, (ControlRef{"lblInfo", 1}));
  EXPECT_EQ(contact.rect.top, info.rect.top + 240) << "one text line below its top";
  EXPECT_GE(contact.rect.left, info.rect.left);
  EXPECT_LE(contact.rect.left + contact.rect.width, info.rect.left + info.rect.width);
  EXPECT_LE(contact.rect.top + contact.rect.height, info.rect.top + info.rect.height);
}

TEST_F(HelpWindowTest, OnlyTheButtonsTakeTheFocusAndOnlyExitHasAnAccessKey) {
  const auto order = FocusOrder(HelpWindowLayout());
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0]->name, "cmdOK");
  EXPECT_EQ(order[1]->name, "cmdExit");
  for (const ControlDef& c : HelpWindowLayout().controls) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.isDefault, c.name == "cmdOK");
    EXPECT_EQ(c.isCancel, c.name == "cmdExit");
    EXPECT_EQ(AccessKey(c.caption), c.name == "cmdExit" ? u'x' : 0);
    EXPECT_EQ(c.clickable, c.kind == ControlKind::Button || c.name == "lblContact");
  }
}

// Keys pressed at the freshly shown window. The focus starts on OK; Tab moves it between
// OK and Exit; Escape and Alt+X choose Exit wherever the focus is.
TEST_F(HelpWindowTest, KeysHideTheWindowOrEndTheProgram) {
  enum Outcome { kHidden, kEnded };
  const std::vector<std::pair<std::vector<std::string>, Outcome>> cases = {
      {{"Enter"}, kHidden},       {{"Tab", "Enter"}, kEnded},  {{"Tab", "Tab", "Enter"}, kHidden},
      {{"Escape"}, kEnded},       {{"Tab", "Escape"}, kEnded}, {{"Alt+X"}, kEnded},
      {{"Tab", "Alt+X"}, kEnded},
  };
  for (const auto& [keys, outcome] : cases) {
    SCOPED_TRACE(testing::PrintToString(keys));
    SetUp();
    StartProgram();
    for (const auto& key : keys) fake::PressKey(key);
    EXPECT_EQ(Toolkit().loaded, outcome == kHidden);
    EXPECT_FALSE(Toolkit().visible);
  }
}

TEST_F(HelpWindowTest, ContactUrlIsAnHttpAddressOfTheContactPage) {
  const std::u16string& url = modBrowser::ContactUrl();
  EXPECT_EQ(url.rfind(u"http", 0), 0u);
  EXPECT_TRUE(url.ends_with(u"/files/contact.html"));
}

// "contact me." hands the address to the shell and leaves the window as it is; the shell's
// answer is not looked at, so no browser for the address shows nothing either.
TEST_F(HelpWindowTest, TheContactLinkHandsTheAddressToTheShell) {
  for (intptr_t shellAnswer : {42, 31}) {
    SCOPED_TRACE(shellAnswer);
    SetUp();
    StartAndClearLog();
    Shell().executeResult = shellAnswer;
    fake::ClickControl("lblContact");
    ASSERT_EQ(Shell().executeCalls.size(), 1u);
    const auto& call = Shell().executeCalls[0];
    EXPECT_EQ(call.hwnd, 0u);
    EXPECT_EQ(call.operation, std::nullopt) << "the default verb";
    EXPECT_EQ(call.file, Utf8(modBrowser::ContactUrl()));
    EXPECT_EQ(call.parameters, std::nullopt);
    EXPECT_EQ(call.directory, std::nullopt);
    EXPECT_EQ(call.showCmd, shell32::SW_SHOWNORMAL);
    EXPECT_EQ(Steps(), std::vector<std::string>{"ShellExecuteA"});
    EXPECT_TRUE(Boxes().empty());
  }
}

TEST_F(HelpWindowTest, OpenUrlHandsTheShellTheAnsiForm) {
  modBrowser::OpenUrl(u"http://b\u00FCcher.example/files/contact.html");
  ASSERT_EQ(Shell().executeCalls.size(), 1u);
  EXPECT_EQ(Shell().executeCalls[0].file,
            "http://b\xFC"
            "cher.example/files/contact.html");
}

TEST_F(HelpWindowTest, ClicksElsewhereOnTheLastParagraphDoNothing) {
  StartAndClearLog();
  fake::ClickControl("lblInfo", 1);
  EXPECT_TRUE(fake::Log().empty());
}

// A shell that cannot be reached: the general box, then the window as it was, shown or
// hidden.
TEST_F(HelpWindowTest, AShellOutOfReachIsReportedAndTheWindowStaysAsItWas) {
  for (bool hidden : {false, true}) {
    SCOPED_TRACE(hidden ? "hidden" : "shown");
    SetUp();
    StartProgram();
    if (hidden) fake::ClickControl("cmdOK");
    fake::Log().clear();
    Shell().unreachable = u"The shell cannot be reached";
    frmHelp::lblContact_Click();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].title, u"Error");
    EXPECT_NE(Boxes()[0].text.find(u"Oops! The following error occurred: \r\nTHE SHELL CANNOT BE "
                                   u"REACHED\r\n"),
              std::u16string::npos);
    EXPECT_EQ(Steps(), std::vector<std::string>{"MsgBox(48,Error)"});
    EXPECT_TRUE(Toolkit().loaded);
    EXPECT_EQ(Toolkit().visible, !hidden);
    EXPECT_EQ(Toolkit().windowState, hidden ? kMinimized : kNormal);
  }
}

}  // namespace
}  // namespace wl::test
