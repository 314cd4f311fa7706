#include "hook/mouse_hook.h"

#include <optional>
#include <utility>

#include "app/frm_help.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/hooklib.h"
#include "platform/toolkit.h"
#include "platform/user32.h"
#include "popup/popup.h"

namespace wl::modMouseHook {
namespace {

constexpr int32_t VK_MENU = 18;
constexpr int32_t WM_RBUTTONDOWN = 0x204;
constexpr int32_t WM_RBUTTONUP = 0x205;
constexpr uint16_t kAltHeld = 0x8000;
constexpr int32_t kInstall = -1;
constexpr int32_t kRemove = 0;
constexpr int32_t kDiscardDuringGesture = 12;
constexpr int32_t kDiscardAtRest = 0;
constexpr float kSettleWait = 0.2f;
constexpr char kLibraryName[] = "dsmouse";

// The library is loaded at the first install and stays loaded to the end of the process:
// a notification still under way at the exit makes its last call into it after the unload.
std::optional<hooklib::Library> library;

hooklib::Library& Library() {
  if (!library) library = hooklib::Load(kLibraryName);
  return *library;
}

void SetDiscard(int32_t setting) {
  if (library && library->SetDiscard) library->SetDiscard(setting);
}

// Only "down, and not pressed again since the first reading" counts as held.
bool AltHeld() {
  return static_cast<uint16_t>(user32::GetAsyncKeyState(VK_MENU)) == kAltHeld;
}

// Pumps until more than 0.2 s have passed since the menu closed.
void SettleWait() {
  const double start = clock::Seconds();
  while (!(static_cast<float>(clock::Seconds() - start) > kSettleWait)) toolkit::DoEvents();
}

// The capture waits, pumping, for the program's copy. A quick click's release arrives inside
// that wait; opening the menu there would show the previous selection's synonyms and paste
// over nothing. Such a release waits for the capture to finish instead.
int capturesUnderWay = 0;
bool releaseWaiting = false;

void Capture() {
  ++capturesUnderWay;
  frmHelp::Dispatch([] { modPopup::CaptureSelection(VK_MENU); });
  --capturesUnderWay;
  SetDiscard(kDiscardDuringGesture);
}

void OpenMenu() {
  frmHelp::Dispatch(modPopup::ShowSynonymMenu);
  SettleWait();
  SetDiscard(kDiscardAtRest);
}

}  // namespace

void InstallMouseHook() {
  hooklib::Library& lib = Library();
  if (!lib.SetMouseHook) {
    throw Failure(u"The mouse-hook library 'dsmouse' does not offer SetMouseHook");
  }
  lib.SetMouseHook(kInstall, &MouseHookProc);
}

// Harmless when the library never loaded: then no hook can be installed.
void RemoveMouseHook() {
  if (!library) return;
  SetDiscard(kDiscardAtRest);
  if (library->SetMouseHook) library->SetMouseHook(kRemove, nullptr);
}

// A failure of the capture or the menu is reported, and the gesture's calls into the library
// still follow: nothing may unwind into the library's code.
int32_t DSMOUSE_CALL MouseHookProc(int32_t message, int32_t, int32_t, int32_t, int32_t) {
  frmHelp::Dispatch([&] {
    user32::GetAsyncKeyState(VK_MENU);  // the first reading, on every notification
    if (message == WM_RBUTTONDOWN) {
      if (!AltHeld()) return;
      Capture();
      if (capturesUnderWay == 0 && std::exchange(releaseWaiting, false)) OpenMenu();
    } else if (message == WM_RBUTTONUP) {
      if (!AltHeld()) return;
      if (capturesUnderWay > 0) {
        releaseWaiting = true;
      } else {
        OpenMenu();
      }
    }
  });
  return 0;
}

void Reset() {
  library.reset();
  capturesUnderWay = 0;
  releaseWaiting = false;
}

}  // namespace wl::modMouseHook
