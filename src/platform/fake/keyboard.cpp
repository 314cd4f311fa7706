#include "platform/fake/keyboard.h"

#include <algorithm>

#include "platform/text.h"

namespace wl::fake {

std::string Describe(const std::vector<KeyEvent>& events) {
  static constexpr const char* kNames[] = {"Alt", "Ctrl", "C", "V", "Insert"};
  std::string out;
  for (const KeyEvent& e : events) {
    if (!out.empty()) out += ' ';
    out += !e.text.empty() ? "'" + Utf8(e.text) + "'"
                           : (e.up ? "-" : "+") + std::string(kNames[static_cast<size_t>(e.key)]);
  }
  return out;
}

void Keyboard::Send(KeyEvent event) {
  sent.push_back(event);
  down_[Index(event.key)].bySystem = !event.up;
  if (foreground) foreground(event);
}

bool Keyboard::CanType(std::u16string_view text) {
  return std::ranges::all_of(text, layoutHas);
}

// The characters' own keys, each pressed and let go: no key stays down.
void Keyboard::TypeText(std::u16string_view text) {
  KeyEvent event{Key::V, false, std::u16string(text)};
  sent.push_back(event);
  if (foreground) foreground(event);
}

void Keyboard::UserPresses(Key key) {
  down_[Index(key)] = {true, true};
}

void Keyboard::UserReleases(Key key) {
  down_[Index(key)] = {false, false};
}

bool Keyboard::NoneLeftDown() const {
  for (const State& key : down_) {
    if (key.bySystem != key.physically) return false;
  }
  return true;
}

}  // namespace wl::fake
