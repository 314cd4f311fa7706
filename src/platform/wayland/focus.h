// The focused program on Wayland: the compositor's list of every program's windows
// (zwlr_foreign_toplevel_manager_v1) tells which one is active and its app id, and data
// control shows the primary selection. Data control names no owner of the primary selection:
// it is taken as the active program's own only when it was offered while that program was
// already the active one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/focus.h"
#include "platform/wayland/clipboard.h"
#include "platform/wayland/connection.h"

struct wl_array;
struct zwlr_foreign_toplevel_handle_v1;
struct zwlr_foreign_toplevel_manager_v1;

namespace wl::wayland {

class Focus final : public wl::Focus {
 public:
  Focus(Connection& connection, Clipboard& clipboard);
  ~Focus() override;
  Focus(const Focus&) = delete;
  Focus& operator=(const Focus&) = delete;

  // The active window's app id (on XWayland its class), empty when none is active or the
  // compositor does not tell.
  std::vector<std::string> WindowClass() override;
  // The primary selection, whoever offered it: a terminal's selection, which it offers there.
  std::u16string SelectedText() override;
  std::optional<std::u16string> OwnSelection() override;

  // The protocol's events (C callbacks with this object as their data).
  void OnToplevel(zwlr_foreign_toplevel_handle_v1* handle);
  void OnAppId(zwlr_foreign_toplevel_handle_v1* handle, const char* appId);
  void OnState(zwlr_foreign_toplevel_handle_v1* handle, const wl_array* states);
  void OnDone(zwlr_foreign_toplevel_handle_v1* handle);
  void OnClosed(zwlr_foreign_toplevel_handle_v1* handle);
  void OnFinished();

 private:
  // A window as the compositor last told of it (its events up to `done`).
  struct Toplevel {
    std::string appId;
    bool activated = false;
  };
  void Activate(zwlr_foreign_toplevel_handle_v1* handle);

  Connection& connection_;
  Clipboard& clipboard_;
  zwlr_foreign_toplevel_manager_v1* manager_ = nullptr;  // null where there is none
  std::map<zwlr_foreign_toplevel_handle_v1*, Toplevel> toplevels_;
  zwlr_foreign_toplevel_handle_v1* active_ = nullptr;
  // The primary selection's change count when the active window became active: a later
  // count means an offer that came while it was active.
  uint64_t primaryAtActivation_ = 0;
};

}  // namespace wl::wayland
