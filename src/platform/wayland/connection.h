// Our own connection to the Wayland compositor, beside the toolkit's X11 one: the globals the
// Wayland parts use, and the connection's events handled in the toolkit's event loop.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_compositor;
struct wl_shm;
struct wl_output;
struct zwlr_data_control_manager_v1;
struct zwlr_layer_shell_v1;
struct zwp_virtual_keyboard_manager_v1;
struct zwlr_foreign_toplevel_manager_v1;
class QSocketNotifier;

namespace wl::wayland {

// A screen, where it lies in the compositor's space.
struct Output {
  wl_output* proxy = nullptr;
  int32_t x = 0;
  int32_t y = 0;
};

class Connection {
 public:
  // Connects to WAYLAND_DISPLAY and learns the globals. Throws Failure (DisplayUnavailable)
  // when no compositor answers or one of the protocols that the gesture cannot do without is
  // missing, naming it.
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // From now on the compositor's events are handled in the toolkit's event loop (which must
  // exist by then).
  void AttachToEventLoop();
  // Sends what is queued.
  void Flush();
  // Returns once the compositor has handled every request sent so far, its events handled.
  void Roundtrip();

  wl_display* Display() const { return display_; }
  wl_seat* Seat() const { return seat_; }
  uint32_t SeatCapabilities() const { return seatCapabilities_; }
  wl_compositor* Compositor() const { return compositor_; }
  wl_shm* Shm() const { return shm_; }
  const std::vector<Output>& Outputs() const { return outputs_; }
  zwlr_data_control_manager_v1* DataControl() const { return dataControl_; }
  zwlr_layer_shell_v1* LayerShell() const { return layerShell_; }  // null where there is none
  zwp_virtual_keyboard_manager_v1* VirtualKeyboards() const { return virtualKeyboards_; }
  // The windows of every program and which is active, or null where the compositor does not
  // tell. Bound by its one user, who must listen at once: the compositor announces the
  // windows right after the bind.
  zwlr_foreign_toplevel_manager_v1* BindToplevels();

  // Has `changed` called with the seat's capabilities each time they change (a pointer or a
  // keyboard plugged in or out), until UnwatchSeat(owner).
  void WatchSeat(const void* owner, std::function<void(uint32_t)> changed);
  void UnwatchSeat(const void* owner) { seatWatches_.erase(owner); }

  // Registry and seat events (C callbacks with this object as their data).
  void OnGlobal(uint32_t name, const char* interface, uint32_t version);
  void OnSeatCapabilities(uint32_t capabilities);
  void OnOutputGeometry(wl_output* output, int32_t x, int32_t y);

 private:
  void Dispatch();

  wl_display* display_ = nullptr;
  wl_registry* registry_ = nullptr;
  wl_seat* seat_ = nullptr;
  uint32_t seatCapabilities_ = 0;
  std::map<const void*, std::function<void(uint32_t)>> seatWatches_;
  wl_compositor* compositor_ = nullptr;
  wl_shm* shm_ = nullptr;
  std::vector<Output> outputs_;
  zwlr_data_control_manager_v1* dataControl_ = nullptr;
  zwlr_layer_shell_v1* layerShell_ = nullptr;
  zwp_virtual_keyboard_manager_v1* virtualKeyboards_ = nullptr;
  uint32_t toplevelsName_ = 0;  // the global's name, 0 when there is none
  uint32_t toplevelsVersion_ = 0;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace wl::wayland
