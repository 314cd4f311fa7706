#include "platform/wayland/focus.h"

#include <wayland-client.h>

#include <algorithm>
#include <span>

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace wl::wayland {
namespace {

Focus& Of(void* data) {
  return *static_cast<Focus*>(data);
}

const zwlr_foreign_toplevel_handle_v1_listener kToplevelListener = {
    .title = [](void*, zwlr_foreign_toplevel_handle_v1*, const char*) {},
    .app_id = [](void* data, zwlr_foreign_toplevel_handle_v1* handle,
                 const char* appId) { Of(data).OnAppId(handle, appId); },
    .output_enter = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
    .output_leave = [](void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {},
    .state = [](void* data, zwlr_foreign_toplevel_handle_v1* handle,
                wl_array* states) { Of(data).OnState(handle, states); },
    .done = [](void* data, zwlr_foreign_toplevel_handle_v1* handle) { Of(data).OnDone(handle); },
    .closed = [](void* data, zwlr_foreign_toplevel_handle_v1* handle) {
      Of(data).OnClosed(handle);
    },
    .parent = [](void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {},
};

const zwlr_foreign_toplevel_manager_v1_listener kManagerListener = {
    .toplevel = [](void* data, zwlr_foreign_toplevel_manager_v1*,
                   zwlr_foreign_toplevel_handle_v1* handle) { Of(data).OnToplevel(handle); },
    .finished = [](void* data, zwlr_foreign_toplevel_manager_v1*) { Of(data).OnFinished(); },
};

}  // namespace

Focus::Focus(Connection& connection, Clipboard& clipboard)
    : connection_(connection), clipboard_(clipboard) {
  manager_ = connection_.BindToplevels();
  if (!manager_) return;
  zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &kManagerListener, this);
  connection_.Roundtrip();  // the windows there are, and the active one
}

Focus::~Focus() {
  for (const auto& [handle, toplevel] : toplevels_) zwlr_foreign_toplevel_handle_v1_destroy(handle);
  if (manager_) {
    zwlr_foreign_toplevel_manager_v1_stop(manager_);
    zwlr_foreign_toplevel_manager_v1_destroy(manager_);
  }
  connection_.Flush();
}

void Focus::OnToplevel(zwlr_foreign_toplevel_handle_v1* handle) {
  toplevels_[handle];
  zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kToplevelListener, this);
}

void Focus::OnAppId(zwlr_foreign_toplevel_handle_v1* handle, const char* appId) {
  toplevels_[handle].appId = appId;
}

void Focus::OnState(zwlr_foreign_toplevel_handle_v1* handle, const wl_array* states) {
  const std::span<const uint32_t> all(static_cast<const uint32_t*>(states->data),
                                      states->size / sizeof(uint32_t));
  toplevels_[handle].activated =
      std::ranges::find(all, ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) != all.end();
}

// A window's state holds from its `done` on.
void Focus::OnDone(zwlr_foreign_toplevel_handle_v1* handle) {
  const bool activated = toplevels_[handle].activated;
  if (activated && active_ != handle) Activate(handle);
  if (!activated && active_ == handle) Activate(nullptr);
}

void Focus::OnClosed(zwlr_foreign_toplevel_handle_v1* handle) {
  if (active_ == handle) Activate(nullptr);
  toplevels_.erase(handle);
  zwlr_foreign_toplevel_handle_v1_destroy(handle);
}

void Focus::OnFinished() {
  zwlr_foreign_toplevel_manager_v1_destroy(manager_);
  manager_ = nullptr;
}

// The compositor's events come in the order it sent them: the primary selection's changes
// counted until now came before this activation.
void Focus::Activate(zwlr_foreign_toplevel_handle_v1* handle) {
  active_ = handle;
  primaryAtActivation_ = clipboard_.PrimaryChanges();
}

std::vector<std::string> Focus::WindowClass() {
  connection_.Roundtrip();
  if (!active_ || toplevels_[active_].appId.empty()) return {};
  return {toplevels_[active_].appId};
}

std::u16string Focus::SelectedText() {
  return clipboard_.PrimaryText().value_or(std::u16string());
}

// Offered after the active window became active, and before anything else could be activated:
// that window's own selection. Anything older may be another program's.
std::optional<std::u16string> Focus::OwnSelection() {
  connection_.Roundtrip();
  if (!active_ || clipboard_.PrimaryChanges() == primaryAtActivation_) return std::nullopt;
  return clipboard_.PrimaryText();
}

}  // namespace wl::wayland
