#include "app/layout.h"

#include <algorithm>

namespace wl {
namespace {

const FontDef kBody{.face = u"MS Sans Serif", .points = 9.75f};
const FontDef kLink{.face = u"MS Sans Serif", .points = 9.75f, .underline = true};
const FontDef kTitle{.face = u"Arial", .points = 24.0f};
constexpr Rgb kBlue{0, 0, 255};
constexpr char kIcon[] = "wordlark";

constexpr char16_t kHowTo[] =
    u"To use Wordlark, highlight a word in any program, hold down the Alt key, and right-click "
    u"on the word.  Then, select an appropriate synonym.";
constexpr char16_t kTrayWay[] =
    u"If you are using a program in which the above method does not work, you may access the "
    u"thesaurus by right-clicking on the Wordlark icon in the system tray and selecting "
    u"\"Thesaurus\".";
constexpr char16_t kQuestions[] =
    u"If you have any questions or comments about the program, don't hesitate to ";

// A label that wraps its text at its width.
ControlDef Paragraph(int16_t index, TwipsRect rect, std::u16string text, int16_t tabIndex) {
  return {.kind = ControlKind::Label,
          .name = "lblInfo",
          .index = index,
          .rect = rect,
          .caption = std::move(text),
          .font = kBody,
          .wordWrap = true,
          .tabIndex = tabIndex};
}

FormLayout MakeHelpWindow() {
  return FormLayout{
      .name = "frmHelp",
      .caption = u"Wordlark 1.0",
      .icon = kIcon,
      .fixedSingleBorder = true,
      .controlBox = true,
      .minButton = false,
      .maxButton = false,
      .clientWidth = 4560,
      .clientHeight = 5475,
      .left = 3165,
      .top = 2820,
      .controls =
          {
              {.kind = ControlKind::Image,
               .name = "imgIcon",
               .index = -1,
               .rect = {180, 90, 960, 960},
               .picture = kIcon,
               .stretch = true},
              {.kind = ControlKind::Label,
               .name = "lblWordlark",
               .index = -1,
               .rect = {1290, 330, 2805, 540},
               .caption = u"Wordlark 1.0",
               .font = kTitle,
               .autoSize = true,
               .tabIndex = 1},
              Paragraph(0, {315, 1155, 4120, 1035}, kHowTo, 2),
              Paragraph(2, {315, 2385, 4120, 1305}, kTrayWay, 6),
              Paragraph(1, {315, 3885, 4120, 570}, kQuestions, 4),
              // After lblInfo(1), so drawn above it: "contact me." ends its sentence.
              {.kind = ControlKind::Label,
               .name = "lblContact",
               .index = -1,
               .rect = {2925, 4125, 1020, 240},
               .caption = u"contact me.",
               .font = kLink,
               .foreColor = kBlue,
               .autoSize = true,
               .clickable = true,
               .tabIndex = 5,
               .continues = ControlRef{"lblInfo", 1}},
              {.kind = ControlKind::Button,
               .name = "cmdExit",
               .index = -1,
               .rect = {270, 4725, 1215, 495},
               .caption = u"E&xit",
               .clickable = true,
               .tabIndex = 3,
               .isCancel = true},
              {.kind = ControlKind::Button,
               .name = "cmdOK",
               .index = -1,
               .rect = {3105, 4725, 1215, 495},
               .caption = u"OK",
               .clickable = true,
               .tabIndex = 0,
               .isDefault = true},
          },
  };
}

}  // namespace

const FormLayout& HelpWindowLayout() {
  static const FormLayout layout = MakeHelpWindow();
  return layout;
}

std::vector<const ControlDef*> FocusOrder(const FormLayout& layout) {
  std::vector<const ControlDef*> order;
  for (const auto& c : layout.controls) {
    if (c.kind == ControlKind::Button) order.push_back(&c);
  }
  std::sort(order.begin(), order.end(),
            [](const ControlDef* a, const ControlDef* b) { return a->tabIndex < b->tabIndex; });
  return order;
}

char16_t AccessKey(std::u16string_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] != u'&') {
      const char16_t key = caption[i + 1];
      return key >= u'A' && key <= u'Z' ? static_cast<char16_t>(key - u'A' + u'a') : key;
    }
    ++i;  // "&&": a literal "&"
  }
  return 0;
}

}  // namespace wl
