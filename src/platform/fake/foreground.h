// The fake foreground program: the one whose selection the user wants to replace. It holds a
// text and a selection and answers Ctrl+C and Ctrl+V the way a real editor does: a little
// later than the keystroke (on the desktop's clock), only for Ctrl without Alt (a synthesized
// key merges with the keys the user holds), and Ctrl+C not at all when nothing is selected.
// Ctrl+Insert copies too. A terminal copies only on Ctrl+Insert and pastes nothing (its Ctrl+C
// interrupts). As the window with the focus it tells its class and its selection.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/clipboard.h"
#include "platform/fake/event_loop.h"
#include "platform/fake/keyboard.h"
#include "platform/focus.h"

namespace wl::fake {

class Foreground final : public wl::Focus {
 public:
  Foreground(Clock& clock, Clipboard& clipboard, Keyboard& keyboard);

  // Comes to the front with this text and [start, start + length) selected; from then on it
  // hears every key we send.
  void Open(std::u16string text, size_t start, size_t length);
  std::u16string Selection() const;

  std::vector<std::string> WindowClass() override { return windowClass; }
  std::u16string SelectedText() override { return Selection(); }
  std::optional<std::u16string> OwnSelection() override;

  std::u16string text;
  size_t selectionStart = 0;
  size_t selectionLength = 0;  // 0: only a caret at selectionStart
  double copyDelay = 0.005;    // seconds from the keystroke to the clipboard write
  double pasteDelay = 0.005;   // seconds from the keystroke to reading the clipboard
  std::vector<std::string> windowClass;
  bool terminal = false;
  // It keeps its selection where the desktop lets us read it without a key, and the desktop
  // shows that selection to be its own.
  bool ownsSelection = false;
  // Every text typed into it while a modifier was down, with the modifiers: "Alt+swift". Typed
  // with no modifier, a text replaces the selection.
  std::vector<std::string> typedWithModifiers;
  // Every C, V or Insert pressed, with the modifiers it saw: "Ctrl+C", "Ctrl+Alt+C", "V".
  std::vector<std::string> shortcutsSeen;

 private:
  void Hear(KeyEvent event);
  void Copy();
  void Paste();
  void Insert(const std::u16string& inserted);

  Clock& clock_;
  Clipboard& clipboard_;
  Keyboard& keyboard_;
  bool open_ = false;
};

}  // namespace wl::fake
