// The text transfer: the program under the pointer copies its selection and pastes our
// replacement through the clipboard, which we only borrow.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/clipboard.h"
#include "platform/event_loop.h"
#include "platform/focus.h"
#include "platform/keyboard.h"
#include "popup/terminals.h"

namespace wl {

// How long the capture waits for the program to copy its selection.
inline constexpr double kCopyTimeout = 0.5;
// How long the paste keeps our text on the clipboard at least, for the program to read.
inline constexpr float kPasteSettle = 0.2f;
// How long after the program has fetched our text it keeps the clipboard, for a second read
// (another form of the text).
inline constexpr double kPasteReadGrace = 0.1;
// How long the paste keeps our text on the clipboard at most, when nobody reads it.
inline constexpr double kPasteReadLimit = 2.0;
// The longest synonym that is typed rather than pasted: typing costs a key event per character.
inline constexpr size_t kLongestTyped = 64;

class TextTransfer {
 public:
  TextTransfer(Keyboard& keyboard, Clipboard& clipboard, Focus& focus, EventLoop& loop);

  // The selection of the program under the pointer, the user holding Alt: read without a key
  // where the program keeps it apart from the clipboard (a terminal, or a program that owns the
  // desktop's selection), else copied with the keys and the clipboard given back as it was.
  // Returns the selection (empty when nothing was copied).
  const std::u16string& CaptureSelection();
  // Where a replacement for the last capture's selection goes.
  PasteBy Destination() const { return keys_.paste; }
  // Pastes the text over the selection and gives the clipboard back as it was, unless
  // someone copied something else meanwhile. A terminal gets no keys: the text is left on
  // the clipboard instead (unless it is the selection itself, which is not worth what the
  // clipboard held).
  void PasteReplacement(const std::u16string& text);
  // The synonym in place of the selection's word: the blanks that the lookup left out around
  // it stay in the text. A short one that the keyboard layout can type is typed, leaving the
  // clipboard alone; anything else is pasted.
  void PasteSynonym(const std::u16string& synonym);

  const std::u16string& Selection() const { return selection_; }
  // Lets go of what the last capture read, memory included.
  void ForgetSelection() { std::u16string().swap(selection_); }

  struct Stroke;

 private:
  void Type(std::span<const Stroke> strokes, std::u16string_view text = {});
  void Pause(float seconds);
  void Pause(float seconds, double start);  // counted from an earlier reading of the clock
  void KeepUntilRead(uint64_t readsBefore);

  void CopyWithKeys(std::span<const Stroke> strokes);
  bool TypeIfTypeable(const std::u16string& text);
  bool TakenOverWith(const std::u16string& text);
  void LeaveOnClipboard(const std::u16string& text);

  Keyboard& keyboard_;
  Clipboard& clipboard_;
  Focus& focus_;
  EventLoop& loop_;
  std::u16string selection_;  // overwritten by every capture
  TransferKeys keys_;         // those of the window that the last capture copied from
  // The capture pressed Alt again into the program, which then takes it as held until a
  // release of ours reaches it.
  bool altPressedByUs_ = false;
};

}  // namespace wl
