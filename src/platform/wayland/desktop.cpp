#include "platform/wayland/desktop.h"

#include <utility>

namespace wl::wayland {

Desktop::Desktop(const FormLayout& windowLayout, std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)),
      common_(windowLayout),
      facilities_(common_.With(loop_, menus_, keyboard_, clipboard_, focus_, gesture_)) {
  connection_->AttachToEventLoop();
}

}  // namespace wl::wayland
