// The Alt and right-click gesture, reported by the mouse-hook library: the press captures the
// selection, the release opens the synonym menu, and the library keeps withholding the
// gesture's clicks until the menu has closed and the mouse has settled.
#pragma once

#include "app/failure_sink.h"
#include "platform/event_loop.h"
#include "platform/hook_library.h"
#include "platform/keyboard.h"
#include "popup/synonym_menu.h"
#include "popup/text_transfer.h"

namespace wl {

// After the menu closes, more than this passes before the gesture is over.
inline constexpr float kSettleWait = 0.2f;

class Gesture {
 public:
  Gesture(HookLibrary& hook, Keyboard& keyboard, EventLoop& loop, TextTransfer& transfer,
          SynonymMenu& menu, FailureSink& failures);

  void Install();  // throws Failure when the library cannot be used
  void Remove();

  void OnMouse(MouseNotice notice);

 private:
  bool AltHeldAt(const MouseNotice& notice);
  void Capture();
  void OpenMenu();
  void Settle();

  HookLibrary& hook_;
  Keyboard& keyboard_;
  EventLoop& loop_;
  TextTransfer& transfer_;
  SynonymMenu& menu_;
  FailureSink& failures_;
  // The capture waits for the program's copy; a quick click's release arrives inside that
  // wait and opens the menu once the capture is done.
  int capturesUnderWay_ = 0;
  bool releaseWaiting_ = false;
};

}  // namespace wl
