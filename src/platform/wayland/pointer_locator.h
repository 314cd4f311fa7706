// Where the pointer is: a Wayland client learns it only over a surface of its own. A
// transparent overlay over every screen, mapped for a moment and taking no keys, hears the
// pointer enter it at its exact position (wlroots' layer shell, which KDE offers too).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/wayland/connection.h"

struct wl_pointer;
struct wl_surface;
class QEventLoop;

namespace wl::wayland {

// How long the overlay waits for the pointer.
inline constexpr double kPointerWait = 0.5;

struct Position {
  int x = 0;
  int y = 0;
};

class PointerLocator {
 public:
  explicit PointerLocator(Connection& connection);
  ~PointerLocator();
  PointerLocator(const PointerLocator&) = delete;
  PointerLocator& operator=(const PointerLocator&) = delete;

  // The pointer's position in the compositor's space, or nothing where the compositor has no
  // layer shell or the pointer did not show up in time.
  std::optional<Position> Locate();

  // The seat pointer's events (C callbacks with this object as their data).
  void OnEnter(wl_surface* surface, double x, double y);
  void OnMotion(double x, double y);

  class Overlay;

 private:
  void FollowSeat(uint32_t capabilities);

  Connection& connection_;
  wl_pointer* pointer_ = nullptr;  // the seat's, while it has one
  std::vector<std::unique_ptr<Overlay>> overlays_;  // while one is mapped
  std::optional<Position> found_;
  const Overlay* entered_ = nullptr;
  QEventLoop* waiting_ = nullptr;  // the wait for the pointer, while it runs
};

}  // namespace wl::wayland
