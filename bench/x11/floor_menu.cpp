// The floor of the benchmark: a bare Qt 6 program that pops a 10-item menu at the pointer on
// each right-button release that the hook library reports (the benchmark makes only Alt+right
// clicks). It does nothing else: no capture, no thesaurus.
// Usage: floor_menu PATH/libdsmouse.so
#include <dlfcn.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <cstdio>

#include "dsmouse/dsmouse.h"

namespace {

constexpr int32_t WM_RBUTTONUP = 0x205;

int32_t OnMouse(int32_t message, int32_t, int32_t, int32_t, int32_t) {
  if (message != WM_RBUTTONUP) return 0;
  QTimer::singleShot(0, [] {
    QMenu menu;
    for (int i = 1; i <= 10; ++i) menu.addAction(QString("Item %1").arg(i));
    menu.exec(QCursor::pos());
  });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  QApplication app(argc, argv);
  void* library = dlopen(argv[1], RTLD_NOW);
  auto setHook =
      library ? reinterpret_cast<SetMouseHookFn>(dlsym(library, "SetMouseHook")) : nullptr;
  if (!setHook || setHook(-1, &OnMouse) != 1) {
    std::fprintf(stderr, "floor_menu: can't hook: %s\n", dlerror());
    return 1;
  }
  return QApplication::exec();
}
