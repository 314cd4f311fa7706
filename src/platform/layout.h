// A window as data: frame, client area and every control, in twips. Each backend renders the
// table (the help window's is in app/); nothing of the window is laid out in code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/command.h"

namespace wl {

enum class ControlKind { Label, Button, Image };
enum class Alignment { Left, Right, Center };

struct TwipsRect {
  int32_t left, top, width, height;
};

// Sizes are typographic points (1/72 inch, 20 twips). A machine may lack the face: the
// backend then takes the nearest face of the same kind at the same size, and the text must
// still fit its control.
struct FontDef {
  std::u16string face{};
  float points = 0;
  int16_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  uint8_t charset = 0;    // ANSI
  bool sansSerif = true;  // the face's kind, for choosing a stand-in
};

struct Rgb {
  uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

struct ControlDef {
  ControlKind kind{};
  std::string id{};  // names the control for assistive tools and for `continues`
  TwipsRect rect{};
  std::u16string caption{};        // labels and buttons; "&" marks an access key
  std::optional<FontDef> font{};   // none: the window's default font
  std::optional<Rgb> foreColor{};  // none: the toolkit's default colour
  Alignment alignment = Alignment::Left;
  bool opaque = true;     // the label paints its background (the toolkit's default colour)
  bool autoSize = false;  // the label sizes itself to its text, on one line
  bool wordWrap = false;  // the label wraps its text at its width
  std::string picture{};  // image: the name of the picture resource
  bool stretch = false;   // the image is stretched to fill its rectangle
  Command command = Command::None;  // what a click on it stands for; None: not clickable
  int16_t tabIndex = -1;            // -1: the control has none (images)
  bool isDefault = false;           // chosen by Enter
  bool isCancel = false;            // chosen by Escape
  // The label whose text this one continues on its last line: drawn above it, so the two
  // read as one sentence. A backend whose font wraps that text differently moves this label
  // to follow the text's end.
  std::optional<std::string> continues{};
};

struct FormLayout {
  std::u16string caption;
  std::string icon;  // the name of the icon resource: window, title bar and tray
  bool fixedSingleBorder;
  bool controlBox;  // system menu and close box
  bool minButton;
  bool maxButton;
  int32_t clientWidth, clientHeight;  // twips
  int32_t left, top;                  // the client area's top-left corner on the screen, twips
  // In drawing order: a later control is drawn above an earlier one. The form has no menu
  // bar: its menus are only ever popups.
  std::vector<ControlDef> controls;
};

// Controls that take the focus, in tab order (the focus starts on the first).
std::vector<const ControlDef*> FocusOrder(const FormLayout& layout);

// The letter that a caption marks with "&" (lower case), or 0; "&&" is a literal "&".
char16_t AccessKey(std::u16string_view caption);

}  // namespace wl
