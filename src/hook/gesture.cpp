#include "hook/gesture.h"

#include <utility>

namespace wl {

Gesture::Gesture(HookLibrary& hook, Keyboard& keyboard, EventLoop& loop, TextTransfer& transfer,
                 SynonymMenu& menu, FailureSink& failures)
    : hook_(hook),
      keyboard_(keyboard),
      loop_(loop),
      transfer_(transfer),
      menu_(menu),
      failures_(failures) {}

void Gesture::Install() {
  hook_.Install([this](MouseNotice notice) { OnMouse(notice); });
}

void Gesture::Remove() {
  hook_.SetDiscard(Discard::AtRest);
  hook_.Remove();
}

// Only a right-button press or release with Alt held when it happened is the gesture. A failure
// of the capture or the menu is reported, and the gesture's calls into the library still follow.
void Gesture::OnMouse(MouseNotice notice) {
  if (notice.event == MouseEvent::Other || !AltHeldAt(notice)) return;
  if (notice.event == MouseEvent::RightButtonDown) {
    Capture();
    if (capturesUnderWay_ == 0 && std::exchange(releaseWaiting_, false)) OpenMenu();
  } else if (capturesUnderWay_ > 0) {
    releaseWaiting_ = true;  // opening the menu now would show the previous selection's synonyms
  } else {
    OpenMenu();
  }
}

// A notification handled inside the capture's wait may come after the user let go of Alt: the
// library's reading at the event decides, where it tells one.
bool Gesture::AltHeldAt(const MouseNotice& notice) {
  if (notice.alt == AltAtEvent::Unknown) return keyboard_.IsDown(Key::Alt);
  return notice.alt == AltAtEvent::Down;
}

void Gesture::Capture() {
  ++capturesUnderWay_;
  failures_.Guard([this] {
    const std::u16string& selection = transfer_.CaptureSelection();
    menu_.SetHeader(selection, transfer_.Destination());
  });
  --capturesUnderWay_;
  hook_.SetDiscard(Discard::DuringGesture);
}

void Gesture::OpenMenu() {
  failures_.Guard([this] { menu_.Open(transfer_.Selection()); });
  // A release without a capture opens the menu on this selection again; one longer than any
  // word has nothing to look up then, and it may be megabytes.
  if (transfer_.Selection().size() > kLongestLookup) transfer_.ForgetSelection();
  Settle();
  hook_.SetDiscard(Discard::AtRest);
}

// Ends once more than kSettleWait has passed since the menu closed.
void Gesture::Settle() {
  const double start = loop_.Now();
  for (;;) {
    const float elapsed = static_cast<float>(loop_.Now() - start);
    if (elapsed > kSettleWait) return;
    loop_.WaitFor(kSettleWait - elapsed + 0.001);
  }
}

}  // namespace wl
