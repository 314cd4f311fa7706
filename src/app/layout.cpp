#include "app/layout.h"

#include <algorithm>

namespace wl {
namespace {

const FontSpec kBody{u"MS Sans Serif", 9.75f};
const FontSpec kLink{u"MS Sans Serif", 9.75f, 400, false, true};
const FontSpec kTitle{u"Arial", 24.0f};
constexpr Rgb kBlue{0, 0, 255};

constexpr char16_t kHowTo[] =
    u"To use Wordlark, highlight a word in any program, hold down the Alt key, and right-click "
    u"on the word.  Then, select an appropriate synonym.";
constexpr char16_t kTrayWay[] =
    u"If you are using a program in which the above method does not work, you may access the "
    u"thesaurus by right-clicking on the Wordlark icon in the system tray and selecting "
    u"\"Thesaurus\".";
constexpr char16_t kQuestions[] =
    u"If you have any questions or comments about the program, don't hesitate to ";

ControlSpec Label(std::string name, int16_t index, TwipsRect rect, std::u16string caption,
                  FontSpec font, int16_t tabIndex, bool wordWrap) {
  ControlSpec c{ControlKind::Label, std::move(name), index, rect, std::move(caption), font};
  c.wordWrap = wordWrap;
  c.autoSize = !wordWrap;
  c.tabIndex = tabIndex;
  return c;
}

ControlSpec Button(std::string name, TwipsRect rect, std::u16string caption, int16_t tabIndex) {
  ControlSpec c{ControlKind::Button, std::move(name), -1, rect, std::move(caption)};
  c.tabIndex = tabIndex;
  return c;
}

FormLayout MakeHelpWindow() {
  ControlSpec icon{ControlKind::Image, "imgIcon", -1, {180, 90, 960, 960}};
  icon.stretch = true;
  icon.tabIndex = -1;

  ControlSpec contact =
      Label("lblContact", -1, {2925, 4125, 1020, 240}, u"contact me.", kLink, 5, false);
  contact.foreColor = kBlue;
  contact.clickable = true;

  ControlSpec exit = Button("cmdExit", {270, 4725, 1215, 495}, u"E&xit", 3);
  exit.isCancel = true;
  exit.clickable = true;
  ControlSpec ok = Button("cmdOK", {3105, 4725, 1215, 495}, u"OK", 0);
  ok.isDefault = true;
  ok.clickable = true;

  return FormLayout{
      "frmHelp",
      u"Wordlark 1.0",
      /*fixedSingleBorder=*/true,
      /*controlBox=*/true,
      /*minButton=*/false,
      /*maxButton=*/false,
      4560,
      5475,
      3165,
      2820,
      {
          icon,
          Label("lblWordlark", -1, {1290, 330, 2805, 540}, u"Wordlark 1.0", kTitle, 1, false),
          Label("lblInfo", 0, {315, 1155, 4120, 1035}, kHowTo, kBody, 2, true),
          Label("lblInfo", 2, {315, 2385, 4120, 1305}, kTrayWay, kBody, 6, true),
          Label("lblInfo", 1, {315, 3885, 4120, 570}, kQuestions, kBody, 4, true),
          contact,  // drawn above lblInfo(1), so "contact me." ends its sentence
          exit,
          ok,
      },
  };
}

}  // namespace

const FormLayout& HelpWindowLayout() {
  static const FormLayout layout = MakeHelpWindow();
  return layout;
}

std::vector<const ControlSpec*> FocusOrder(const FormLayout& layout) {
  std::vector<const ControlSpec*> order;
  for (const auto& c : layout.controls) {
    if (c.kind == ControlKind::Button) order.push_back(&c);
  }
  std::sort(order.begin(), order.end(),
            [](const ControlSpec* a, const ControlSpec* b) { return a->tabIndex < b->tabIndex; });
  return order;
}

}  // namespace wl
