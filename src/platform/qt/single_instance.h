// One Wordlark per user and X display. The first start listens on a local socket; a later one
// finds it there, asks it for its help window (not when it was started in the tray only: at
// login nothing pops up) and ends.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QLocalServer;

namespace wl::qt {

class SingleInstance {
 public:
  enum class Role { First, Later };

  explicit SingleInstance(std::string address);
  ~SingleInstance();

  // Finds the running program and hands it the request, or becomes the one that listens. Two
  // starts at the same moment take turns. Where no socket can be made the program runs on its
  // own, as if it were the first.
  Role Claim(bool showHelp);

  // From now on each later start's request for the help window calls it, on the UI thread.
  void OnShowHelp(std::function<void()> showHelp) { showHelp_ = std::move(showHelp); }
  // From now on each gesture handed over by `wordlark --gesture` calls it, on the UI thread,
  // once the request has been answered.
  void OnGesture(std::function<void()> gesture) { gesture_ = std::move(gesture); }

 private:
  bool HandToRunning(bool showHelp);
  void Listen();
  void Answer();

  std::string address_;
  std::unique_ptr<QLocalServer> server_;
  std::function<void()> showHelp_;
  std::function<void()> gesture_;
};

// Hands the gesture to the program running at the address; false when none runs there. Makes
// its own Qt core application: the start that calls it shows nothing.
bool HandGestureToRunning(const std::string& address);

}  // namespace wl::qt
