// The text transfer: the program under the pointer copies its selection and pastes our
// replacement through the clipboard, which we only borrow.
#pragma once

#include <span>
#include <string>

#include "platform/clipboard.h"
#include "platform/event_loop.h"
#include "platform/keyboard.h"

namespace wl {

// How long the capture waits for the program to copy its selection.
inline constexpr double kCopyTimeout = 0.5;
// How long the paste keeps our text on the clipboard for the program to read.
inline constexpr float kPasteSettle = 0.2f;

class TextTransfer {
 public:
  TextTransfer(Keyboard& keyboard, Clipboard& clipboard, EventLoop& loop);

  // Copies the selection of the program under the pointer, the user holding Alt, and gives
  // the clipboard back as it was. Returns the selection (empty when nothing was copied).
  const std::u16string& CaptureSelection();
  // Pastes the text over the selection and gives the clipboard back as it was, unless
  // someone copied something else meanwhile.
  void PasteReplacement(const std::u16string& text);

  const std::u16string& Selection() const { return selection_; }
  // Lets go of what the last capture read, memory included.
  void ForgetSelection() { std::u16string().swap(selection_); }

  struct Stroke;

 private:
  void Type(std::span<const Stroke> strokes);
  void Pause(float seconds);

  Keyboard& keyboard_;
  Clipboard& clipboard_;
  EventLoop& loop_;
  std::u16string selection_;  // overwritten by every capture
  // The capture pressed Alt again into the program, which then takes it as held until a
  // release of ours reaches it.
  bool altPressedByUs_ = false;
};

}  // namespace wl
