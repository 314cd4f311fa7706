// The help window as data: every control, in twips.
#include "app/help_window.h"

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
ControlDef Paragraph(std::string id, TwipsRect rect, std::u16string text, int16_t tabIndex) {
  return {.kind = ControlKind::Label,
          .id = std::move(id),
          .rect = rect,
          .caption = std::move(text),
          .font = kBody,
          .wordWrap = true,
          .tabIndex = tabIndex};
}

FormLayout MakeHelpWindow() {
  return FormLayout{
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
               .id = "icon",
               .rect = {180, 90, 960, 960},
               .picture = kIcon,
               .stretch = true},
              {.kind = ControlKind::Label,
               .id = "title",
               .rect = {1290, 330, 2805, 540},
               .caption = u"Wordlark 1.0",
               .font = kTitle,
               .autoSize = true,
               .tabIndex = 1},
              Paragraph("howTo", {315, 1155, 4120, 1035}, kHowTo, 2),
              Paragraph("trayWay", {315, 2385, 4120, 1305}, kTrayWay, 6),
              Paragraph("questions", {315, 3885, 4120, 570}, kQuestions, 4),
              // After "questions", so drawn above it: "contact me." ends its sentence.
              {.kind = ControlKind::Label,
               .id = "contact",
               .rect = {2925, 4125, 1020, 240},
               .caption = u"contact me.",
               .font = kLink,
               .foreColor = kBlue,
               .autoSize = true,
               .command = Command::OpenContactPage,
               .tabIndex = 5,
               .continues = "questions"},
              {.kind = ControlKind::Button,
               .id = "exit",
               .rect = {270, 4725, 1215, 495},
               .caption = u"E&xit",
               .command = Command::Exit,
               .tabIndex = 3,
               .isCancel = true},
              {.kind = ControlKind::Button,
               .id = "ok",
               .rect = {3105, 4725, 1215, 495},
               .caption = u"OK",
               .command = Command::Minimize,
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

}  // namespace wl
