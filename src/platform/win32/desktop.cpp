#include "platform/win32/desktop.h"

namespace wl::win32 {

Desktop::Desktop(const FormLayout& helpWindow)
    : window_(helpWindow, foreground_),
      loop_(window_, foreground_, clipboard_),
      menus_(window_, foreground_),
      boxes_(window_),
      keyboard_(foreground_),
      focus_(foreground_),
      facilities_{.loop = loop_,
                  .window = window_,
                  .menus = menus_,
                  .boxes = boxes_,
                  .tray = tray_,
                  .keyboard = keyboard_,
                  .clipboard = clipboard_,
                  .focus = focus_,
                  .hook = hook_,
                  .shell = shell_} {}

}  // namespace wl::win32
