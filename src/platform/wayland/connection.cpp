#include "platform/wayland/connection.h"

#include <poll.h>
#include <wayland-client.h>

#include <QSocketNotifier>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/failure.h"
#include "platform/text.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-data-control-unstable-v1-client-protocol.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"
#include "platform/wayland/layer_shell.h"

namespace wl::wayland {
namespace {

Connection& Of(void* data) {
  return *static_cast<Connection*>(data);
}

const wl_registry_listener kRegistryListener = {
    .global = [](void* data, wl_registry*, uint32_t name, const char* interface,
                 uint32_t version) { Of(data).OnGlobal(name, interface, version); },
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};

const wl_seat_listener kSeatListener = {
    .capabilities = [](void* data, wl_seat*,
                       uint32_t capabilities) { Of(data).OnSeatCapabilities(capabilities); },
    .name = [](void*, wl_seat*, const char*) {},
};

const wl_output_listener kOutputListener = {
    .geometry = [](void* data, wl_output* output, int32_t x, int32_t y, int32_t, int32_t,
                   int32_t, const char*, const char*,
                   int32_t) { Of(data).OnOutputGeometry(output, x, y); },
    .mode = [](void*, wl_output*, uint32_t, int32_t, int32_t, int32_t) {},
    .done = [](void*, wl_output*) {},
    .scale = [](void*, wl_output*, int32_t) {},
    .name = [](void*, wl_output*, const char*) {},
    .description = [](void*, wl_output*, const char*) {},
};

template <typename T>
T* Bind(wl_registry* registry, uint32_t name, const wl_interface& interface, uint32_t offered,
        uint32_t wanted) {
  return static_cast<T*>(wl_registry_bind(registry, name, &interface, std::min(offered, wanted)));
}

[[noreturn]] void Unavailable(const std::u16string& reason) {
  throw Failure(FailureKind::DisplayUnavailable, reason);
}

}  // namespace

Connection::Connection() {
  display_ = wl_display_connect(nullptr);
  if (!display_) Unavailable(u"cannot connect to the Wayland compositor (WAYLAND_DISPLAY)");
  registry_ = wl_display_get_registry(display_);
  wl_registry_add_listener(registry_, &kRegistryListener, this);
  // The first round brings the globals, the second what the bound ones tell at once.
  wl_display_roundtrip(display_);
  wl_display_roundtrip(display_);
  const auto missing = [](const char* name) {
    return u"the Wayland compositor does not offer " + Utf16(name) +
           u", which native Wayland programs need (sway and Hyprland offer it)";
  };
  if (!seat_) Unavailable(missing("a seat"));
  if (!dataControl_) Unavailable(missing(zwlr_data_control_manager_v1_interface.name));
  if (!virtualKeyboards_) Unavailable(missing(zwp_virtual_keyboard_manager_v1_interface.name));
}

Connection::~Connection() {
  notifier_.reset();
  if (virtualKeyboards_) zwp_virtual_keyboard_manager_v1_destroy(virtualKeyboards_);
  if (layerShell_) zwlr_layer_shell_v1_destroy(layerShell_);
  if (dataControl_) zwlr_data_control_manager_v1_destroy(dataControl_);
  for (const Output& output : outputs_) wl_output_destroy(output.proxy);
  if (shm_) wl_shm_destroy(shm_);
  if (compositor_) wl_compositor_destroy(compositor_);
  if (seat_) wl_seat_destroy(seat_);
  if (registry_) wl_registry_destroy(registry_);
  if (display_) wl_display_disconnect(display_);
}

// The first seat is the user's: a desktop session has one.
void Connection::OnGlobal(uint32_t name, const char* interface, uint32_t version) {
  const auto is = [interface](const wl_interface& known) {
    return std::strcmp(interface, known.name) == 0;
  };
  if (is(wl_seat_interface) && !seat_) {
    seat_ = Bind<wl_seat>(registry_, name, wl_seat_interface, version, 5);
    wl_seat_add_listener(seat_, &kSeatListener, this);
  } else if (is(wl_compositor_interface)) {
    compositor_ = Bind<wl_compositor>(registry_, name, wl_compositor_interface, version, 4);
  } else if (is(wl_shm_interface)) {
    shm_ = Bind<wl_shm>(registry_, name, wl_shm_interface, version, 1);
  } else if (is(wl_output_interface)) {
    auto* output = Bind<wl_output>(registry_, name, wl_output_interface, version, 2);
    wl_output_add_listener(output, &kOutputListener, this);
    outputs_.push_back({output});
  } else if (is(zwlr_data_control_manager_v1_interface)) {
    dataControl_ = Bind<zwlr_data_control_manager_v1>(
        registry_, name, zwlr_data_control_manager_v1_interface, version, 2);
  } else if (is(zwlr_layer_shell_v1_interface)) {
    layerShell_ =
        Bind<zwlr_layer_shell_v1>(registry_, name, zwlr_layer_shell_v1_interface, version, 1);
  } else if (is(zwp_virtual_keyboard_manager_v1_interface)) {
    virtualKeyboards_ = Bind<zwp_virtual_keyboard_manager_v1>(
        registry_, name, zwp_virtual_keyboard_manager_v1_interface, version, 1);
  } else if (is(zwlr_foreign_toplevel_manager_v1_interface)) {
    toplevelsName_ = name;
    toplevelsVersion_ = version;
  }
}

zwlr_foreign_toplevel_manager_v1* Connection::BindToplevels() {
  if (!toplevelsName_) return nullptr;
  return Bind<zwlr_foreign_toplevel_manager_v1>(
      registry_, toplevelsName_, zwlr_foreign_toplevel_manager_v1_interface, toplevelsVersion_, 3);
}

void Connection::OnSeatCapabilities(uint32_t capabilities) {
  seatCapabilities_ = capabilities;
  // A watch may end another one, or its own.
  const auto watches = seatWatches_;
  for (const auto& [owner, changed] : watches) {
    if (seatWatches_.contains(owner)) changed(capabilities);
  }
}

void Connection::WatchSeat(const void* owner, std::function<void(uint32_t)> changed) {
  seatWatches_[owner] = std::move(changed);
}

void Connection::OnOutputGeometry(wl_output* output, int32_t x, int32_t y) {
  for (Output& known : outputs_) {
    if (known.proxy == output) known = {output, x, y};
  }
}

void Connection::AttachToEventLoop() {
  notifier_ = std::make_unique<QSocketNotifier>(wl_display_get_fd(display_),
                                                QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(),
                   [this] { Dispatch(); });
  Flush();
}

void Connection::Flush() {
  wl_display_flush(display_);
}

void Connection::Roundtrip() {
  if (wl_display_roundtrip(display_) < 0) Dispatch();
}

// A compositor that went away leaves the Wayland parts without effect; the program goes on
// for the X11 programs and its own windows.
// Reads without blocking: a roundtrip elsewhere in this turn of the loop may have read what
// made the connection readable.
void Connection::Dispatch() {
  while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
  Flush();
  pollfd ready{.fd = wl_display_get_fd(display_), .events = POLLIN, .revents = 0};
  int read = 0;
  if (poll(&ready, 1, 0) > 0) {
    read = wl_display_read_events(display_);
  } else {
    wl_display_cancel_read(display_);
  }
  if (read >= 0 && wl_display_dispatch_pending(display_) >= 0) {
    Flush();
    return;
  }
  if (notifier_ && notifier_->isEnabled()) {
    std::fprintf(stderr, "wordlark: the connection to the Wayland compositor broke: %s\n",
                 std::strerror(wl_display_get_error(display_)));
    notifier_->setEnabled(false);
  }
}

}  // namespace wl::wayland
