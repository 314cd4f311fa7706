// The fake window toolkit: the form's state, scripted menus and message boxes, and the
// user's keys and clicks on the help window.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/toolkit.h"

namespace wl::fake {

struct MenuAnswer {
  std::optional<MenuItemId> choose;  // nothing: the menu is closed without a choice
  std::function<void()> whileOpen;   // runs while the menu is open (nested events)
};

struct MsgBoxShown {
  std::u16string text;
  int32_t style;
  std::u16string title;
};

struct ToolkitState {
  FormEvents* events = nullptr;
  const FormLayout* layout = nullptr;
  bool loaded = false;
  bool visible = false;
  int16_t windowState = kNormal;
  size_t focus = 0;  // position in the layout's focus order
  uintptr_t formHandle = 0x00010A2C;
  uintptr_t iconHandle = 0x00020B3D;
  float twipsPerPixelX = 15.0f;

  std::deque<MenuAnswer> menuAnswers;  // one per popup, in order; none left: cancelled
  std::vector<Menu> menusShown;        // each popup's menu as it stood when it opened
  std::vector<MsgBoxShown> msgBoxes;
  std::function<void()> whileMsgBoxOpen;
};

ToolkitState& Toolkit();

// The user at the help window.
void CloseBox();                        // also Close in the system menu, Alt+F4
void SessionEnd();                      // the user logs off
void EndTask();                         // another program ends ours
void PressKey(const std::string& key);  // "Enter", "Escape", "Tab", "Alt+X"
void ClickControl(const std::string& name, int16_t index = -1);
void MouseMoveTo(float xTwips);  // a pointer move over the form (or a tray notification)

}  // namespace wl::fake
