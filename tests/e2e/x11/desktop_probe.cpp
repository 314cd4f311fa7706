// The X11 desktop's keyboard and focus as the program uses them, one call per start:
//   desktop_probe own-selection   prints the focused program's own selection, or "(nothing)"
//   desktop_probe type TEXT       prints "typed" after typing TEXT into the focused program by
//                                 the keyboard's layout, or "cannot type" when it cannot
#include <QApplication>
#include <cstdio>
#include <cstring>

#include "platform/qt/focus.h"
#include "platform/qt/keyboard.h"
#include "platform/text.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc == 2 && std::strcmp(argv[1], "own-selection") == 0) {
    wl::qt::Focus focus;
    const auto selection = focus.OwnSelection();
    std::printf("%s\n", selection ? wl::Utf8(*selection).c_str() : "(nothing)");
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "type") == 0) {
    wl::qt::Keyboard keyboard;
    keyboard.Watch();
    const std::u16string text = wl::Utf16(argv[2]);
    if (!keyboard.CanType(text)) {
      std::puts("cannot type");
      return 0;
    }
    keyboard.TypeText(text);
    std::puts("typed");
    return 0;
  }
  std::fputs("usage: desktop_probe own-selection | type TEXT\n", stderr);
  return 2;
}
