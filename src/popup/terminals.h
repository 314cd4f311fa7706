// Terminals: windows whose text is not edited by pasting, and whose Ctrl+C is no copy (it
// interrupts the running command, or breaks in a console). Each is known by its window class,
// listed in kTerminals with how its selection is copied and where a replacement goes; a
// terminal is added there and nowhere else.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wl {

// How the selection is copied out of the window.
enum class CopyBy {
  CtrlC,
  CtrlInsert,    // a console's copy key; its Ctrl+C is a break
  SelectedText,  // no key at all: read the selection the desktop keeps (X11's PRIMARY)
};

// Where the chosen replacement goes.
enum class PasteBy {
  CtrlV,      // over the selection, through the clipboard
  Clipboard,  // onto the clipboard for the user to use: the window's text is not editable
};

struct TransferKeys {
  CopyBy copy = CopyBy::CtrlC;
  PasteBy paste = PasteBy::CtrlV;
  bool operator==(const TransferKeys&) const = default;
};

// How a class name is compared with a window's, letter case aside.
enum class Match { Whole, Prefix, Anywhere };

struct TerminalClass {
  std::string_view name;
  Match match;
  TransferKeys keys;
};

// X11 classes (either string of WM_CLASS), Wayland app ids and Windows console classes.
inline constexpr TransferKeys kX11Terminal{CopyBy::SelectedText, PasteBy::Clipboard};
inline constexpr TransferKeys kConsole{CopyBy::CtrlInsert, PasteBy::Clipboard};
inline constexpr TerminalClass kTerminals[] = {
    {"xterm", Match::Whole, kX11Terminal},
    {"urxvt", Match::Whole, kX11Terminal},
    {"st", Match::Whole, kX11Terminal},
    {"st-", Match::Prefix, kX11Terminal},  // st-256color
    {"kitty", Match::Whole, kX11Terminal},
    {"alacritty", Match::Whole, kX11Terminal},
    {"foot", Match::Whole, kX11Terminal},
    {"konsole", Match::Whole, kX11Terminal},
    {"gnome-terminal", Match::Prefix, kX11Terminal},  // gnome-terminal-server
    {"xfce4-terminal", Match::Whole, kX11Terminal},
    {"terminator", Match::Whole, kX11Terminal},
    {"tilix", Match::Whole, kX11Terminal},
    {"rxvt", Match::Prefix, kX11Terminal},  // rxvt-unicode
    {"org.kde.konsole", Match::Whole, kX11Terminal},
    {"yakuake", Match::Whole, kX11Terminal},
    {"kgx", Match::Whole, kX11Terminal},
    {"org.gnome.Console", Match::Whole, kX11Terminal},
    {"ptyxis", Match::Whole, kX11Terminal},
    {"org.gnome.Ptyxis", Match::Whole, kX11Terminal},
    {"wezterm", Match::Whole, kX11Terminal},
    {"org.wezfurlong.wezterm", Match::Whole, kX11Terminal},
    {"ghostty", Match::Whole, kX11Terminal},
    {"com.mitchellh.ghostty", Match::Whole, kX11Terminal},
    {"guake", Match::Whole, kX11Terminal},
    {"tilda", Match::Whole, kX11Terminal},
    {"sakura", Match::Whole, kX11Terminal},
    {"terminology", Match::Whole, kX11Terminal},
    {"termite", Match::Whole, kX11Terminal},
    {"mlterm", Match::Whole, kX11Terminal},
    {"eterm", Match::Whole, kX11Terminal},
    {"cool-retro-term", Match::Whole, kX11Terminal},
    {"contour", Match::Whole, kX11Terminal},
    {"com.raggesilver.BlackBox", Match::Whole, kX11Terminal},
    {"tabby", Match::Whole, kX11Terminal},
    {"hyper", Match::Whole, kX11Terminal},
    {"dev.warp.Warp", Match::Whole, kX11Terminal},
    {"ConsoleWindowClass", Match::Whole, kConsole},
    {"CASCADIA_HOSTING_WINDOW_CLASS", Match::Whole, kConsole},
    {"mintty", Match::Whole, kConsole},
    {"PuTTY", Match::Whole, kConsole},
    {"terminal", Match::Anywhere, kX11Terminal},  // last: any other X11 terminal
};

// The keys for a window with these class names: the first row of the table that matches one
// of them, else Ctrl+C and Ctrl+V.
TransferKeys TransferKeysFor(const std::vector<std::string>& windowClass,
                             std::span<const TerminalClass> terminals = kTerminals);

}  // namespace wl
