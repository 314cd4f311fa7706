// The help window as data: frame, client area and every control, in twips. Each backend
// renders this table; nothing of the window is laid out in code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wl {

enum class ControlKind { Label, Button, Image };

struct TwipsRect {
  int32_t left, top, width, height;
};

struct FontSpec {
  std::u16string face;
  float points;
  int16_t weight = 400;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  uint8_t charset = 0;  // ANSI
};

struct Rgb {
  uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

struct ControlSpec {
  ControlKind kind;
  std::string name;
  int16_t index;  // element of a control array, or -1
  TwipsRect rect;
  std::u16string caption;        // labels and buttons; "&" marks an access key
  std::optional<FontSpec> font;  // none: the window's default font
  std::optional<Rgb> foreColor;  // none: the toolkit's default colour
  bool autoSize = false;         // the label sizes itself to its text, on one line
  bool wordWrap = false;         // the label wraps its text at its width
  bool stretch = false;          // the image is stretched to fill its rectangle
  bool clickable = false;        // raises a click event for the form's code
  int16_t tabIndex;
  bool isDefault = false;  // chosen by Enter
  bool isCancel = false;   // chosen by Escape
};

struct FormLayout {
  std::string name;
  std::u16string caption;
  bool fixedSingleBorder;
  bool controlBox;  // system menu and close box
  bool minButton;
  bool maxButton;
  int32_t clientWidth, clientHeight;  // twips
  int32_t left, top;                  // the client area's top-left corner on the screen, twips
  // In drawing order: a later control is drawn above an earlier one.
  std::vector<ControlSpec> controls;
};

const FormLayout& HelpWindowLayout();

// Controls that take the focus, in tab order (the focus starts on the first).
std::vector<const ControlSpec*> FocusOrder(const FormLayout& layout);

}  // namespace wl
