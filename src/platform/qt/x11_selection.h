// The CLIPBOARD selection on a private Xlib connection: its owner, its formats and their data
// read straight from that owner, and its hand-over to the desktop's clipboard manager. Every
// request is bounded: an owner that never answers costs its time limit, not the program's life.
// Plain interface: Xlib stays in x11_selection.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wl::qt::x11 {

class SelectionReader {
 public:
  // How the reader waits for an answer: blocks, handling the UI thread's events all the while,
  // until `answered` holds or `seconds` have passed, and returns answered(). The waiter asks
  // `answered` again whenever the connection's descriptor is readable.
  using Wait = std::function<bool(const std::function<bool()>& answered, double seconds)>;

  explicit SelectionReader(Wait wait);  // without an X display it reads nothing
  ~SelectionReader();
  SelectionReader(const SelectionReader&) = delete;
  SelectionReader& operator=(const SelectionReader&) = delete;

  int Descriptor() const;  // the connection's, -1 without a display
  // Hands what has come in on the connection to the requests under way (call it whenever the
  // descriptor is readable, also when no request waits: late answers are dropped here).
  void TakeAnswers();

  // The window that owns the CLIPBOARD selection now (0: none).
  unsigned long ClipboardOwner();

  // The owner's targets, or nothing when it did not answer in time.
  std::optional<std::vector<std::string>> ClipboardTargets(double timeoutSeconds);

  enum class Outcome { Read, Refused, NoAnswer };
  struct Data {
    Outcome outcome = Outcome::NoAnswer;
    std::vector<uint8_t> bytes;  // when read
  };
  // One target's data. A large one comes in pieces; each piece has the time limit anew.
  Data ClipboardData(const std::string& target, double timeoutSeconds);

  // Asks the desktop's clipboard manager to take over what we own on CLIPBOARD; returns whether
  // it did. False at once when there is no manager.
  bool HandClipboardToManager(double timeoutSeconds);

  struct Connection;  // the display, its atoms and the requests under way, in x11_selection.cpp

 private:
  std::unique_ptr<Connection> c_;
  Wait wait_;
};

}  // namespace wl::qt::x11
