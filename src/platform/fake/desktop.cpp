#include "platform/fake/desktop.h"

namespace wl::fake {

Desktop::Desktop(const FormLayout& layout)
    : window(layout),
      facilities_{.loop = loop,
                  .window = window,
                  .menus = menus,
                  .boxes = boxes,
                  .tray = tray,
                  .keyboard = keyboard,
                  .clipboard = clipboard,
                  .focus = foreground,
                  .hook = hook,
                  .shell = shell} {}

}  // namespace wl::fake
