// The window toolkit: the one form, its events, popup menus, message boxes and the event pump.
// The form's own code answers FormEvents; the backend raises them on the UI thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/layout.h"
#include "platform/menu.h"

namespace wl {

// Reasons for an unload, as handed to QueryUnload.
enum UnloadMode : int16_t {
  kFormControlMenu = 0,  // close box, Close in the system menu, Alt+F4
  kFormCode = 1,         // the program unloads the form itself
  kAppWindows = 2,       // the session is ending
  kAppTaskManager = 3,   // another program ends ours ("end task", SIGTERM)
  kFormMdiForm = 4,
  kFormOwner = 5,
};

enum WindowState : int16_t { kNormal = 0, kMinimized = 1, kMaximized = 2 };

// 16-bit flags exchanged with the toolkit: 0 false, -1 true.
inline constexpr int16_t kTrue = -1;
inline constexpr int16_t kFalse = 0;

struct ControlId {
  std::string name;
  int16_t index = -1;
  bool operator==(const ControlId&) const = default;
};

class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void Load() = 0;
  // The toolkit asks for an unload (close box, session end, end task). The form's code runs
  // the unload protocol and calls toolkit::DestroyForm when it goes ahead.
  virtual void CloseRequested(int16_t unloadMode) = 0;
  // After every change of the window's size or state, the first display included.
  virtual void Resize() = 0;
  virtual void MouseMove(int16_t button, int16_t shift, float x, float y) = 0;
  virtual void Click(const ControlId& control) = 0;
};

namespace toolkit {

// Loads the form from its layout, raises Load, shows the form if it is still loaded, and
// runs events until the form is destroyed. Returns the process's exit code.
int Run(const FormLayout& layout, FormEvents& events);

void ShowForm();  // modeless, no owner
void HideForm();
bool FormVisible();
void SetWindowState(int16_t state);  // raises Resize
int16_t GetWindowState();
void DestroyForm();  // ends Run once the running handlers have returned
bool FormLoaded();

std::u16string FormCaption();
uintptr_t FormHandle();  // the window handle
uintptr_t IconHandle();  // the handle of the form's icon picture

// Pops the menu up at the pointer with the toolkit's defaults and returns the chosen item,
// or nothing when the menu was closed without a choice. Events go on being handled while
// it is open.
std::optional<MenuItemId> PopupMenu(const Menu& menu);

// A modal message box; returns the button that closed it.
int32_t MsgBox(const std::u16string& text, int32_t style, const std::u16string& title);

// Processes every event waiting for the UI thread, then returns.
void DoEvents();

float TwipsPerPixelX();

}  // namespace toolkit
}  // namespace wl
