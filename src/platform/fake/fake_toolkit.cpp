#include "platform/fake/fake_toolkit.h"

#include "platform/failure.h"
#include "platform/fake/desktop.h"
#include "platform/text.h"

namespace wl::fake {
namespace {

ResetRegistration reset([] { Toolkit() = ToolkitState{}; });

FormEvents& Events() {
  if (!Toolkit().events) throw Failure(u"fake toolkit: no form is running");
  return *Toolkit().events;
}

bool Choosable(const Menu& menu, const MenuItemId& id) {
  if (!menu.Has(id)) return false;
  const MenuItem& item = menu.Item(id);
  return item.visible && item.enabled && !item.IsSeparator();
}

const ControlDef* FocusedControl() {
  const auto order = FocusOrder(*Toolkit().layout);
  return order.empty() ? nullptr : order[Toolkit().focus % order.size()];
}

const ControlDef* Find(bool ControlDef::*flag) {
  for (const auto& c : Toolkit().layout->controls) {
    if (c.*flag) return &c;
  }
  return nullptr;
}

// The control whose caption marks `letter` (lower case) as its access key.
const ControlDef* AccessKey(char16_t letter) {
  for (const auto& c : Toolkit().layout->controls) {
    if (wl::AccessKey(c.caption) == letter) return &c;
  }
  return nullptr;
}

void Click(const ControlDef* control) {
  if (control && Toolkit().loaded && Toolkit().visible) {
    Events().Click({control->name, control->index});
  }
}

}  // namespace

ToolkitState& Toolkit() {
  static ToolkitState state;
  return state;
}

void CloseBox() {
  Events().CloseRequested(kFormControlMenu);
}
void SessionEnd() {
  Events().CloseRequested(kAppWindows);
}
void EndTask() {
  Events().CloseRequested(kAppTaskManager);
}

void PressKey(const std::string& key) {
  if (key == "Enter") {
    const ControlDef* focused = FocusedControl();
    Click(focused && focused->kind == ControlKind::Button ? focused : Find(&ControlDef::isDefault));
  } else if (key == "Escape") {
    Click(Find(&ControlDef::isCancel));
  } else if (key == "Tab") {
    ++Toolkit().focus;
  } else if (key == "Alt+X") {
    Click(AccessKey(u'x'));
  } else {
    throw Failure(u"fake toolkit: unknown key " + Utf16(key));
  }
}

void ClickControl(const std::string& name, int16_t index) {
  Events().Click({name, index});
}

void MouseMoveTo(float xTwips) {
  Events().MouseMove(0, 0, xTwips, 0.0f);
}

}  // namespace wl::fake

namespace wl::toolkit {

using fake::Record;
using fake::Toolkit;

int Run(const FormLayout& layout, FormEvents& events) {
  Record("Run");
  Toolkit().layout = &layout;
  Toolkit().events = &events;
  Toolkit().loaded = true;
  events.Load();
  if (Toolkit().loaded && !Toolkit().visible) ShowForm();
  return 0;
}

void ShowForm() {
  Record("ShowForm");
  Toolkit().visible = true;
}

void HideForm() {
  Record("HideForm");
  Toolkit().visible = false;
}

bool FormVisible() {
  return Toolkit().visible;
}

void SetWindowState(int16_t state) {
  Record("SetWindowState(" + std::to_string(state) + ")");
  Toolkit().windowState = state;
  if (Toolkit().events) Toolkit().events->Resize();
}

int16_t GetWindowState() {
  return Toolkit().windowState;
}

void DestroyForm() {
  Record("DestroyForm");
  Toolkit().loaded = false;
  Toolkit().visible = false;
}

bool FormLoaded() {
  return Toolkit().loaded;
}

std::u16string FormCaption() {
  return Toolkit().layout ? Toolkit().layout->caption : std::u16string();
}

uintptr_t FormHandle() {
  return Toolkit().formHandle;
}
uintptr_t IconHandle() {
  return Toolkit().iconHandle;
}

std::optional<MenuItemId> PopupMenu(const Menu& menu) {
  Record("PopupMenu(" + menu.Name() + ")");
  Toolkit().menusShown.push_back(menu);
  if (Toolkit().menuAnswers.empty()) return std::nullopt;
  fake::MenuAnswer answer = std::move(Toolkit().menuAnswers.front());
  Toolkit().menuAnswers.pop_front();
  if (answer.whileOpen) answer.whileOpen();
  if (answer.choose && fake::Choosable(menu, *answer.choose)) return answer.choose;
  return std::nullopt;
}

int32_t MsgBox(const std::u16string& text, int32_t style, const std::u16string& title) {
  Record("MsgBox(" + std::to_string(style) + "," + Utf8(title) + ")");
  Toolkit().msgBoxes.push_back({text, style, title});
  if (Toolkit().whileMsgBoxOpen) Toolkit().whileMsgBoxOpen();
  return 1;  // OK
}

void DoEvents() {
  Record("DoEvents");
  fake::Pump();
}

float TwipsPerPixelX() {
  return Toolkit().twipsPerPixelX;
}

}  // namespace wl::toolkit
