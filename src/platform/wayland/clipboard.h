// The clipboard through wlroots' data-control protocol (KDE offers it too): read and set in the
// background, without a window or the keyboard focus. Another program's data is read straight
// from it through a pipe, each read bounded and waited for in the event loop. What we put on
// the clipboard we serve ourselves, byte for byte, while it stays there, and to every reader
// that asked before it left. The primary selection is read, never set: that would clear the
// selection in the user's program.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/clipboard.h"
#include "platform/wayland/connection.h"

struct zwlr_data_control_device_v1;
struct zwlr_data_control_offer_v1;
struct zwlr_data_control_source_v1;
class QEventLoop;

namespace wl::wayland {

// How long a read may go without a byte from the clipboard's owner: Firefox on a busy machine
// took more than 0.3 s to start answering, and a read that gives up sends the gesture the
// long way (Ctrl+C, which that Firefox answers as late).
inline constexpr double kClipboardReadTimeout = 1.0;

class Clipboard final : public wl::Clipboard {
 public:
  explicit Clipboard(Connection& connection);
  ~Clipboard() override;
  Clipboard(const Clipboard&) = delete;
  Clipboard& operator=(const Clipboard&) = delete;

  std::u16string Text() override;
  void SetText(const std::u16string& text) override;
  // Marked for clipboard managers; each fetch of its text is counted.
  void SetTemporaryText(const std::u16string& text) override;
  ClipboardSnapshot Save() override;
  void Restore(const ClipboardSnapshot& snapshot) override;
  uint64_t ChangeCount() override { return changes_; }
  std::optional<uint64_t> ReadCount() override { return reads_; }
  // Handles events until our temporary text is fetched (ReadCount differs from `since`), the
  // clipboard changes, or `seconds` have passed; returns whether it was fetched.
  bool AwaitRead(uint64_t since, double seconds);

  // The primary selection's text, read from its owner; nothing when there is none, it has no
  // text, or the owner does not answer.
  std::optional<std::u16string> PrimaryText();
  // Counts the primary selection's changes: each new offer, and its going.
  uint64_t PrimaryChanges() const { return primaryChanges_; }

  // Called after each change has been counted (a wait on the clipboard ends on it); returns
  // the listener it replaces, for a nested wait to put back.
  std::function<void()> OnChange(std::function<void()> listener) {
    return std::exchange(changeListener_, std::move(listener));
  }

  // The protocol's events (C callbacks with this object as their data).
  void OnDataOffer(zwlr_data_control_offer_v1* offer);
  void OnOfferType(zwlr_data_control_offer_v1* offer, const char* type);
  void OnSelection(zwlr_data_control_offer_v1* offer);
  void OnPrimarySelection(zwlr_data_control_offer_v1* offer);
  void OnSend(zwlr_data_control_source_v1* source, const char* type, int fd);
  void OnCancelled(zwlr_data_control_source_v1* source);

  class Delivery;

 private:
  struct Source;

  void Publish(const ClipboardSnapshot& content, bool temporary);
  Source* SourceOf(const zwlr_data_control_source_v1* proxy);
  void CountRead();
  std::optional<std::u16string> TextOf(zwlr_data_control_offer_v1* offer);
  void DropOffer(zwlr_data_control_offer_v1* offer);
  std::optional<std::vector<uint8_t>> Receive(zwlr_data_control_offer_v1* offer,
                                              const std::string& type);

  Connection& connection_;
  zwlr_data_control_device_v1* device_ = nullptr;
  // Offers announced by the compositor, with the types each has told so far.
  std::map<zwlr_data_control_offer_v1*, std::vector<std::string>> offers_;
  zwlr_data_control_offer_v1* selection_ = nullptr;  // the clipboard's, null when empty
  zwlr_data_control_offer_v1* primary_ = nullptr;    // the primary selection's
  std::unique_ptr<Source> source_;  // what we put there, while it is still there
  // What we put there before, until the compositor says it is no longer read: a program that
  // asked for it just before it was replaced still gets it.
  std::vector<std::unique_ptr<Source>> replaced_;
  std::vector<std::unique_ptr<Delivery>> deliveries_;  // our data on its way to readers
  uint64_t changes_ = 1;
  uint64_t reads_ = 0;
  uint64_t primaryChanges_ = 0;
  std::function<void()> changeListener_;
  std::vector<QEventLoop*> readWaits_;  // the waits for a fetch under way, innermost last
};

}  // namespace wl::wayland
