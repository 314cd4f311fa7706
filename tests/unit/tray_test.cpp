// The tray icon: the bytes the shell receives, the decoding of its notifications, the tray menu.
#include <cmath>
#include <limits>

#include "desktop_fixture.h"

namespace wl::test {
namespace {

using fake::Shell;
using fake::Toolkit;
using Record = shell32::NotifyIconRecord;

// The first 24 bytes after an add on the fake desktop: 88, its window 0x00010A2C, 1, 7, 512
// and its icon 0x00020B3D, each little-endian.
constexpr uint8_t kAddedHeader[24] = {88, 0, 0, 0, 0x2C, 0x0A, 0x01, 0x00, 1,    0,    0,    0,
                                      7,  0, 0, 0, 0x00, 0x02, 0x00, 0,    0x3D, 0x0B, 0x02, 0x00};

Record Bytes(const uint8_t (&header)[24], const std::string& tip) {
  EXPECT_EQ(tip.size(), 64u) << "a tip field has 64 bytes";
  Record record{};
  std::copy(std::begin(header), std::end(header), record.begin());
  std::copy_n(tip.begin(), std::min<size_t>(tip.size(), 64), record.begin() + 24);
  return record;
}

std::u16string TipField() {
  const auto& tip = modSysTray::TrayIconData.szTip;
  return std::u16string(tip.begin(), tip.end());
}

std::string Spaces(size_t n) {
  return std::string(n, ' ');
}
std::string Nul() {
  return std::string(1, '\0');
}

// "0123456789012…": a cut shows where it fell.
std::string Digits(size_t n) {
  std::string s;
  for (size_t i = 0; i < n; ++i) s.push_back(static_cast<char>('0' + i % 10));
  return s;
}

class TrayTest : public DesktopTest {
 protected:
  static const Record& Sent(size_t call) { return Shell().notifyCalls.at(call).second; }
  static uint32_t Message(size_t call) { return Shell().notifyCalls.at(call).first; }
};

TEST_F(TrayTest, StartupAddsTheIconWithTheCaptionAsItsTip) {
  StartProgram();
  ASSERT_EQ(Shell().notifyCalls.size(), 1u);
  EXPECT_EQ(Message(0), shell32::NIM_ADD);
  EXPECT_EQ(Sent(0), Bytes(kAddedHeader, "Wordlark 1.0" + Nul() + Spaces(51)));
  EXPECT_EQ(TipField(), u"Wordlark 1.0" + std::u16string(1, u'\0') + std::u16string(51, u' '));
  ASSERT_TRUE(Shell().icon.has_value());
  EXPECT_EQ(Shell().icon->tip, "Wordlark 1.0");
}

// The tip field after AddTrayIcon, in the record and in TrayIconData once converted back.
TEST_F(TrayTest, TipsAreStoredCutAndConvertedToTheAnsiCodePage) {
  struct Case {
    const char* name;
    std::u16string tip;
    std::string bytes;     // the 64 bytes the shell receives
    std::u16string field;  // TrayIconData's 64 code units afterwards
  };
  const auto u16 = [](const std::string& ascii) { return Utf16(ascii); };
  const std::vector<Case> cases = {
      {"a given tip instead of the caption", u"Synonyms", "Synonyms" + Nul() + Spaces(55),
       u16("Synonyms" + Nul() + Spaces(55))},
      {"63 code units: the text and its U+0000", u16(Digits(63)), Digits(63) + Nul(),
       u16(Digits(63) + Nul())},
      {"64 code units: no U+0000 left", u16(Digits(64)), Digits(64), u16(Digits(64))},
      {"65 code units: cut at 64", u16(Digits(65)), Digits(64), u16(Digits(64))},
      {"letters of the code page", u"Café – naïve", "Caf\xE9 \x96 na\xEFve" + Nul() + Spaces(51),
       u"Café – naïve" + std::u16string(1, u'\0') + std::u16string(51, u' ')},
      {"a character outside it", u"x\u2192y", "x?y" + Nul() + Spaces(60),
       u"x?y" + std::u16string(1, u'\0') + std::u16string(60, u' ')},
      // One character, two code units, one byte: the field's last byte stays zero.
      {"a character beyond 16 bits", u"x\U0001F600y", "x?y" + Nul() + Spaces(59) + Nul(),
       u"x?y" + std::u16string(1, u'\0') + std::u16string(59, u' ') + std::u16string(1, u'\0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    StartAndClearLog();
    Shell().notifyCalls.clear();
    Shell().icon.reset();
    modSysTray::AddTrayIcon(c.tip);
    ASSERT_EQ(Shell().notifyCalls.size(), 1u);
    EXPECT_EQ(Sent(0), Bytes(kAddedHeader, c.bytes));
    EXPECT_EQ(TipField(), c.field);
  }
}

TEST_F(TrayTest, RemoveAfterAddSendsEverythingTheAddStored) {
  StartProgram();
  modSysTray::RemoveTrayIcon();
  ASSERT_EQ(Shell().notifyCalls.size(), 2u);
  EXPECT_EQ(Message(1), shell32::NIM_DELETE);
  EXPECT_EQ(Sent(1), Bytes(kAddedHeader, "Wordlark 1.0" + Nul() + Spaces(51)));
  EXPECT_FALSE(Shell().icon.has_value());
  EXPECT_EQ(modSysTray::TrayIconData.uFlags, 7u) << "the record keeps its values";
}

// Startup stopped before the icon: the delete carries zeros beyond the first three fields,
// the shell refuses it silently, and the program goes on unloading.
TEST_F(TrayTest, RemoveWithoutAddSendsZerosAndTheUnloadGoesOn) {
  fake::Word().failAt["Documents.Add"] = u"Document could not be added";
  StartProgram();
  fake::ClickControl("cmdExit");
  ASSERT_EQ(Shell().notifyCalls.size(), 1u);
  EXPECT_EQ(Message(0), shell32::NIM_DELETE);
  const uint8_t header[24] = {88, 0, 0, 0, 0x2C, 0x0A, 0x01, 0x00, 1, 0, 0, 0};
  EXPECT_EQ(Sent(0), Bytes(header, std::string(64, '\0')));
  EXPECT_FALSE(Toolkit().loaded);
  EXPECT_EQ(Boxes().size(), 1u) << "only the startup failure was reported";
}

enum class Outcome { Nothing, Restore, Menu };

std::vector<std::string> StepsOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Restore:
      return {"SetWindowState(0)", "ShowForm"};
    case Outcome::Menu:
      return {"PopupMenu(mnuTray)"};
    case Outcome::Nothing:
      break;
  }
  return {};
}

// X arrives as the mouse message times the twips per pixel; a half goes to the even
// neighbour, so each half-way case below lands on a neighbour that does nothing.
TEST_F(TrayTest, PointerMovesDecodeToRestoreMenuOrNothing) {
  struct Case {
    float twipsPerPixel;
    double pixels;
    Outcome expected;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const std::vector<Case> cases = {
      {15, 515, Outcome::Restore},      {15, 517, Outcome::Menu},
      {15, 512, Outcome::Nothing},      {15, 513, Outcome::Nothing},
      {15, 514, Outcome::Nothing},      {15, 516, Outcome::Nothing},
      {15, 518, Outcome::Nothing},      {15, 514.5, Outcome::Nothing},
      {15, 515.5, Outcome::Nothing},    {15, 516.5, Outcome::Nothing},
      {15, 517.5, Outcome::Nothing},    {15, 514.6, Outcome::Restore},
      {15, 515.4, Outcome::Restore},    {15, 516.6, Outcome::Menu},
      {15, 517.4, Outcome::Menu},       {12, 515, Outcome::Restore},
      {12, 517, Outcome::Menu},         {12, 514.5, Outcome::Nothing},
      {12, 516.5, Outcome::Nothing},    {7.5, 515, Outcome::Restore},
      {7.5, 517, Outcome::Menu},        {7.5, 515.5, Outcome::Nothing},
      {7.5, 517.5, Outcome::Nothing},   {14.4f, 515, Outcome::Restore},
      {14.4f, 517, Outcome::Menu},      {26.666666f, 515, Outcome::Restore},
      {26.666666f, 517, Outcome::Menu}, {15, -515, Outcome::Nothing},
      {15, 0, Outcome::Nothing},        {15, 1e30, Outcome::Nothing},
      {15, nan, Outcome::Nothing},      {0, 515, Outcome::Nothing},
  };
  for (const auto& c : cases) {
    const float x = static_cast<float>(c.pixels) * c.twipsPerPixel;
    SCOPED_TRACE(testing::Message()
                 << c.pixels << " px at " << c.twipsPerPixel << " twips per pixel, X = " << x);
    SetUp();
    StartProgram();
    fake::ClickControl("cmdOK");
    Toolkit().twipsPerPixelX = c.twipsPerPixel;
    fake::Log().clear();
    fake::MouseMoveTo(x);
    EXPECT_EQ(Steps(), StepsOf(c.expected));
    EXPECT_TRUE(Boxes().empty());
  }
}

// As the icon's notifications arrive: press and release of the left button and the right
// button's press do nothing; the right button's release opens the menu; a double-click
// brings the window back, also when it is already shown.
TEST_F(TrayTest, TheIconsClicksAsTheToolkitDeliversThem) {
  for (float twipsPerPixel : {15.0f, 12.0f, 14.4f}) {
    SCOPED_TRACE(twipsPerPixel);
    SetUp();
    Toolkit().twipsPerPixelX = twipsPerPixel;
    StartProgram();
    fake::ClickControl("cmdOK");
    fake::Log().clear();
    for (uint32_t message : {512u, 513u, 514u, 516u}) fake::TrayNotify(message);
    EXPECT_TRUE(Steps().empty());
    fake::TrayNotify(517);
    EXPECT_EQ(Steps(), StepsOf(Outcome::Menu));
    fake::Log().clear();
    fake::TrayNotify(515);
    EXPECT_EQ(Steps(), StepsOf(Outcome::Restore));
    EXPECT_TRUE(Toolkit().visible);
    EXPECT_EQ(Toolkit().windowState, kNormal);
    fake::TrayNotify(515);
    EXPECT_TRUE(Toolkit().visible);
    EXPECT_EQ(Toolkit().windowState, kNormal);
  }
}

TEST_F(TrayTest, TheMenuHasItsFiveItemsInOrder) {
  struct Item {
    const char* name;
    std::u16string caption;
    char16_t accessKey;
  };
  const std::vector<Item> expected = {
      {"mnuTrayThesaurus", u"&Thesaurus", u't'},
      {"mnuTrayHelp", u"&Help", u'h'},
      {"mnuTraySep", u"-", 0},
      {"mnuTrayCancel", u"&Cancel", u'c'},
      {"mnuTrayExit", u"E&xit Wordlark", u'x'},
  };
  const Menu& menu = frmHelp::mnuTray();
  EXPECT_EQ(menu.Name(), "mnuTray");
  ASSERT_EQ(menu.Items().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const MenuItem& item = menu.Items()[i];
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(item.id, MenuItemId{expected[i].name});
    EXPECT_EQ(item.caption, expected[i].caption);
    EXPECT_EQ(AccessKey(item.caption), expected[i].accessKey);
    EXPECT_TRUE(item.visible && item.enabled);
  }
  EXPECT_TRUE(menu.Items()[2].IsSeparator());
}

// Each choice in the menu, opened by the right button's release on the icon while the help
// window is hidden. The thesaurus dialog opens on an empty text; nothing is typed, pasted or
// put on the clipboard.
TEST_F(TrayTest, TheMenuItemsDoWhatTheySay) {
  struct Case {
    const char* name;
    std::optional<MenuItemId> choose;
    std::vector<std::string> steps;  // after the popup, the word processor's aside
    bool dialog;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"Thesaurus", MenuItemId{"mnuTrayThesaurus"}, {}, true, false},
      {"Help", MenuItemId{"mnuTrayHelp"}, {"SetWindowState(0)", "ShowForm"}, false, true},
      {"Cancel", MenuItemId{"mnuTrayCancel"}, {}, false, false},
      {"the separator", MenuItemId{"mnuTraySep"}, {}, false, false},
      {"closed without a choice", std::nullopt, {}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    StartProgram();
    fake::OtherProgramCopiesText(u"kept");
    const auto clipboard = fake::Clipboard().formats;
    fake::Word().dialogReplacement = u"ignored";
    fake::ClickControl("cmdOK");
    fake::Word().dialogOpenedOn.clear();
    fake::Log().clear();
    Toolkit().menuAnswers.push_back({c.choose, nullptr});
    fake::TrayNotify(517);
    std::vector<std::string> steps;
    for (const auto& step : Steps()) {
      if (step.rfind("Word.", 0) != 0) steps.push_back(step);
    }
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "PopupMenu(mnuTray)");
    steps.erase(steps.begin());
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(fake::Word().dialogOpenedOn,
              c.dialog ? std::vector<std::u16string>{u""} : std::vector<std::u16string>{});
    EXPECT_EQ(Toolkit().visible, c.shown);
    EXPECT_EQ(fake::Clipboard().formats, clipboard) << "the clipboard is left alone";
    EXPECT_TRUE(Boxes().empty());
  }
}

TEST_F(TrayTest, ExitInTheMenuEndsTheProgramLikeTheExitButton) {
  StartAndClearLog();
  fake::ClickControl("cmdExit");
  const auto byButton = Steps();

  SetUp();
  StartProgram();
  fake::ClickControl("cmdOK");
  fake::Log().clear();
  Toolkit().menuAnswers.push_back({MenuItemId{"mnuTrayExit"}, nullptr});
  fake::TrayNotify(517);
  auto steps = Steps();
  ASSERT_FALSE(steps.empty());
  steps.erase(steps.begin());  // the popup
  EXPECT_EQ(steps, byButton);
  EXPECT_FALSE(Toolkit().loaded);
  EXPECT_FALSE(Shell().icon.has_value()) << "the icon is gone";
}

}  // namespace
}  // namespace wl::test
