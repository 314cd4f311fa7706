// The user's hands under a headless wlroots compositor, which has no input devices of its own:
// one virtual pointer and one virtual keyboard (US keymap), kept for the whole scenario (a
// keyboard made per key loses its first key, and the compositor takes the modifier state from
// the keyboard itself). Reads commands, one a line, from standard input, and appends "done"
// to the file given once the compositor has handled each:
//   move X Y            the pointer to X,Y of the screen (WIDTH x HEIGHT)
//   press BUTTON        BUTTON down (1 left, 3 right)
//   release BUTTON
//   click BUTTON COUNT  COUNT clicks in a row, sent at once (a double-click on a busy machine)
//   keydown NAME        a key by its xkb name (Alt_L, Control_L, Down, Return, s, ...)
//   keyup NAME
//   key A+B+...         the keys down in turn, then up in reverse: ctrl+s, Down, alt+x
//   type TEXT           the characters of TEXT (US layout, Shift where needed)
//   pointer             plugs the pointer in (with --pointer-later the seat has none before)
// Usage: e2e_hands WIDTH HEIGHT DONE_FILE [--pointer-later]
#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

wl_seat* seat = nullptr;
zwlr_virtual_pointer_manager_v1* pointers = nullptr;
zwp_virtual_keyboard_manager_v1* keyboards = nullptr;

void Global(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
  if (!std::strcmp(interface, wl_seat_interface.name) && !seat) {
    seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (!std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name)) {
    pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  } else if (!std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name)) {
    keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
        wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
  }
}
const wl_registry_listener kRegistry = {Global, [](void*, wl_registry*, uint32_t) {}};

uint32_t Now() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

struct Stroke {
  xkb_keycode_t code;
  bool shift;
};

class Hands {
 public:
  Hands(wl_display* display, uint32_t width, uint32_t height, bool pointerLater)
      : display_(display), width_(width), height_(height) {
    if (!pointerLater) pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers, seat);
    keyboard_ = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(keyboards, seat);
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    const xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    keymap_ = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    char* text = xkb_keymap_get_as_string(keymap_, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (write(fd, text, size) != static_cast<ssize_t>(size)) std::perror("keymap");
    zwp_virtual_keyboard_v1_keymap(keyboard_, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
    close(fd);
    free(text);
    state_ = xkb_state_new(keymap_);
    wl_display_roundtrip(display_);
  }

  bool Run(const std::string& line) {
    std::istringstream words(line);
    std::string verb, arg;
    words >> verb;
    const bool pointerVerb = verb == "move" || verb == "press" || verb == "release" || verb == "click";
    if (pointerVerb && !pointer_) return false;
    if (verb == "pointer") {
      if (!pointer_) pointer_ = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(pointers, seat);
    } else if (verb == "move") {
      uint32_t x = 0, y = 0;
      words >> x >> y;
      zwlr_virtual_pointer_v1_motion_absolute(pointer_, Now(), x, y, width_, height_);
      zwlr_virtual_pointer_v1_frame(pointer_);
    } else if (verb == "press" || verb == "release") {
      int button = 0;
      words >> button;
      const uint32_t code = button == 1 ? BTN_LEFT : button == 2 ? BTN_MIDDLE : BTN_RIGHT;
      zwlr_virtual_pointer_v1_button(pointer_, Now(), code, verb == "press");
      zwlr_virtual_pointer_v1_frame(pointer_);
    } else if (verb == "click") {
      int button = 0, count = 0;
      words >> button >> count;
      const uint32_t code = button == 1 ? BTN_LEFT : button == 2 ? BTN_MIDDLE : BTN_RIGHT;
      for (int i = 0; i < count; ++i) {
        for (const bool down : {true, false}) {
          zwlr_virtual_pointer_v1_button(pointer_, Now(), code, down);
          zwlr_virtual_pointer_v1_frame(pointer_);
        }
      }
    } else if (verb == "keydown" || verb == "keyup") {
      words >> arg;
      const auto code = CodeOf(arg);
      if (!code) return false;
      Key(code, verb == "keydown");
    } else if (verb == "key") {
      words >> arg;
      std::vector<xkb_keycode_t> codes;
      std::stringstream parts(arg);
      for (std::string part; std::getline(parts, part, '+');) {
        const auto code = CodeOf(Alias(part));
        if (!code) return false;
        codes.push_back(code);
      }
      for (const auto code : codes) Key(code, true);
      for (auto it = codes.rbegin(); it != codes.rend(); ++it) Key(*it, false);
    } else if (verb == "type") {
      arg = line.substr(line.find(' ') + 1);  // the text, its blanks included
      for (const char c : arg) {
        const Stroke stroke = StrokeOf(static_cast<unsigned char>(c));
        if (!stroke.code) return false;
        const xkb_keycode_t shift = CodeOf("Shift_L");
        if (stroke.shift) Key(shift, true);
        Key(stroke.code, true);
        Key(stroke.code, false);
        if (stroke.shift) Key(shift, false);
      }
    } else {
      return false;
    }
    return wl_display_roundtrip(display_) >= 0;
  }

 private:
  static std::string Alias(const std::string& name) {
    static const std::map<std::string, std::string> aliases = {
        {"ctrl", "Control_L"}, {"alt", "Alt_L"}, {"shift", "Shift_L"}, {"super", "Super_L"}};
    const auto it = aliases.find(name);
    return it == aliases.end() ? name : it->second;
  }

  xkb_keycode_t CodeOf(const std::string& name) const {
    const xkb_keysym_t symbol = xkb_keysym_from_name(Alias(name).c_str(), XKB_KEYSYM_NO_FLAGS);
    if (symbol == XKB_KEY_NoSymbol) return 0;
    return StrokeFor(symbol).code;
  }

  Stroke StrokeOf(unsigned char c) const {
    if (c == '\n') return StrokeFor(XKB_KEY_Return);
    return StrokeFor(xkb_utf32_to_keysym(c));
  }

  Stroke StrokeFor(xkb_keysym_t symbol) const {
    for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap_);
         code <= xkb_keymap_max_keycode(keymap_); ++code) {
      for (xkb_level_index_t level = 0; level < 2; ++level) {
        const xkb_keysym_t* symbols = nullptr;
        const int n = xkb_keymap_key_get_syms_by_level(keymap_, code, 0, level, &symbols);
        if (n > 0 && symbols[0] == symbol) return {code, level == 1};
      }
    }
    return {0, false};
  }

  // The compositor takes the modifiers from what the keyboard says, not from its keys.
  void Key(xkb_keycode_t code, bool down) {
    zwp_virtual_keyboard_v1_key(keyboard_, Now(), code - 8,
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    xkb_state_update_key(state_, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_modifiers(
        keyboard_, xkb_state_serialize_mods(state_, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(state_, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(state_, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(state_, XKB_STATE_LAYOUT_EFFECTIVE));
    wl_display_roundtrip(display_);
  }

  wl_display* display_;
  uint32_t width_, height_;
  zwlr_virtual_pointer_v1* pointer_ = nullptr;
  zwp_virtual_keyboard_v1* keyboard_;
  xkb_keymap* keymap_;
  xkb_state* state_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool pointerLater = argc == 5 && std::strcmp(argv[4], "--pointer-later") == 0;
  if (argc != 4 && !pointerLater) {
    std::fprintf(stderr, "usage: e2e_hands WIDTH HEIGHT DONE_FILE [--pointer-later]\n");
    return 2;
  }
  wl_display* display = wl_display_connect(nullptr);
  if (!display) {
    std::fprintf(stderr, "e2e_hands: no compositor\n");
    return 1;
  }
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kRegistry, nullptr);
  wl_display_roundtrip(display);
  if (!seat || !pointers || !keyboards) {
    std::fprintf(stderr, "e2e_hands: the compositor lacks virtual input\n");
    return 1;
  }
  Hands hands(display, std::stoul(argv[1]), std::stoul(argv[2]), pointerLater);
  FILE* done = std::fopen(argv[3], "a");
  for (std::string line; std::getline(std::cin, line);) {
    if (line.empty()) continue;
    std::fprintf(done, "%s %s\n", hands.Run(line) ? "done" : "failed", line.c_str());
    std::fflush(done);
  }
  return 0;
}
