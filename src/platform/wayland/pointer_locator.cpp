#include "platform/wayland/pointer_locator.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QEventLoop>
#include <cmath>

#include "platform/qt/event_loop.h"
#include "platform/wayland/layer_shell.h"

namespace wl::wayland {

// A full-screen transparent surface on the overlay layer of one screen. The compositor tells
// its size; a buffer of clear pixels of that size maps it.
class PointerLocator::Overlay {
 public:
  Overlay(Connection& connection, const Output& output) : connection_(connection), output_(output) {
    surface_ = wl_compositor_create_surface(connection.Compositor());
    layer_ = zwlr_layer_shell_v1_get_layer_surface(connection.LayerShell(), surface_,
                                                   output.proxy, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY,
                                                   "wordlark-pointer");
    zwlr_layer_surface_v1_add_listener(layer_, &kListener, this);
    zwlr_layer_surface_v1_set_anchor(layer_, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                 ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_exclusive_zone(layer_, -1);
    zwlr_layer_surface_v1_set_keyboard_interactivity(layer_, 0);
    wl_surface_commit(surface_);
  }
  ~Overlay() {
    if (buffer_) wl_buffer_destroy(buffer_);
    zwlr_layer_surface_v1_destroy(layer_);
    wl_surface_destroy(surface_);
    if (pixels_ != MAP_FAILED) munmap(pixels_, size_);
  }
  Overlay(const Overlay&) = delete;
  Overlay& operator=(const Overlay&) = delete;

  bool Has(const wl_surface* surface) const { return surface == surface_; }
  Position Origin() const { return {output_.x, output_.y}; }

 private:
  static void OnConfigure(void* data, zwlr_layer_surface_v1* layer, uint32_t serial,
                          uint32_t width, uint32_t height) {
    auto& self = *static_cast<Overlay*>(data);
    zwlr_layer_surface_v1_ack_configure(layer, serial);
    if (!self.buffer_) self.Map(static_cast<int32_t>(width), static_cast<int32_t>(height));
  }

  void Map(int32_t width, int32_t height) {
    if (width <= 0 || height <= 0) return;
    const int32_t stride = width * 4;
    size_ = static_cast<size_t>(stride) * static_cast<size_t>(height);
    const int fd = memfd_create("wordlark-overlay", MFD_CLOEXEC);
    if (fd < 0) return;
    if (ftruncate(fd, static_cast<off_t>(size_)) == 0) {
      pixels_ = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
      wl_shm_pool* pool = wl_shm_create_pool(connection_.Shm(), fd, static_cast<int32_t>(size_));
      buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_ARGB8888);
      wl_shm_pool_destroy(pool);
      wl_surface_attach(surface_, buffer_, 0, 0);
      wl_surface_commit(surface_);
    }
    close(fd);
  }

  static constexpr zwlr_layer_surface_v1_listener kListener = {
      .configure = &Overlay::OnConfigure,
      .closed = [](void*, zwlr_layer_surface_v1*) {},
  };

  Connection& connection_;
  Output output_;
  wl_surface* surface_ = nullptr;
  zwlr_layer_surface_v1* layer_ = nullptr;
  wl_buffer* buffer_ = nullptr;
  void* pixels_ = MAP_FAILED;  // zeros: clear pixels
  size_t size_ = 0;
};

namespace {

PointerLocator& Of(void* data) {
  return *static_cast<PointerLocator*>(data);
}

const wl_pointer_listener kPointerListener = {
    .enter = [](void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t x,
                wl_fixed_t y) { Of(data).OnEnter(surface, wl_fixed_to_double(x), wl_fixed_to_double(y)); },
    .leave = [](void*, wl_pointer*, uint32_t, wl_surface*) {},
    .motion = [](void* data, wl_pointer*, uint32_t, wl_fixed_t x,
                 wl_fixed_t y) { Of(data).OnMotion(wl_fixed_to_double(x), wl_fixed_to_double(y)); },
    .button = [](void*, wl_pointer*, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .axis = [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {},
    .frame = [](void*, wl_pointer*) {},
    .axis_source = [](void*, wl_pointer*, uint32_t) {},
    .axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) {},
    .axis_discrete = [](void*, wl_pointer*, uint32_t, int32_t) {},
    .axis_value120 = [](void*, wl_pointer*, uint32_t, int32_t) {},
};

}  // namespace

PointerLocator::PointerLocator(Connection& connection) : connection_(connection) {
  if (!connection_.LayerShell()) return;
  connection_.WatchSeat(this, [this](uint32_t capabilities) { FollowSeat(capabilities); });
  FollowSeat(connection_.SeatCapabilities());
}

PointerLocator::~PointerLocator() {
  connection_.UnwatchSeat(this);
  overlays_.clear();
  if (pointer_) wl_pointer_release(pointer_);
}

// The seat may get its pointer after we started (a mouse plugged in, a session whose devices
// come late), and lose it again.
void PointerLocator::FollowSeat(uint32_t capabilities) {
  const bool has = capabilities & WL_SEAT_CAPABILITY_POINTER;
  if (has && !pointer_) {
    pointer_ = wl_seat_get_pointer(connection_.Seat());
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  } else if (!has && pointer_) {
    wl_pointer_release(pointer_);
    pointer_ = nullptr;
  }
}

void PointerLocator::OnEnter(wl_surface* surface, double x, double y) {
  for (const auto& overlay : overlays_) {
    if (!overlay->Has(surface)) continue;
    entered_ = overlay.get();
    OnMotion(x, y);
  }
}

void PointerLocator::OnMotion(double x, double y) {
  if (!entered_) return;
  const Position origin = entered_->Origin();
  found_ = Position{origin.x + static_cast<int>(std::floor(x)),
                    origin.y + static_cast<int>(std::floor(y))};
  if (waiting_) waiting_->quit();
}

// The overlays go as soon as the pointer has entered one: the program under it gets the
// pointer back at once.
std::optional<Position> PointerLocator::Locate() {
  connection_.Roundtrip();  // a pointer that came meanwhile
  if (!pointer_) return std::nullopt;
  found_.reset();
  entered_ = nullptr;
  for (const Output& output : connection_.Outputs()) {
    overlays_.push_back(std::make_unique<Overlay>(connection_, output));
  }
  connection_.Flush();
  QEventLoop loop;
  waiting_ = &loop;
  qt::BlockUntil(loop, kPointerWait, [this] { return found_.has_value(); });
  waiting_ = nullptr;
  overlays_.clear();
  entered_ = nullptr;
  connection_.Roundtrip();
  return found_;
}

}  // namespace wl::wayland
