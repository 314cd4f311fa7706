// Start at login on desktops that follow the XDG autostart convention: an entry in the user's
// autostart folder that runs the program in the tray. The package installs no entry for all
// users, so the user's own entry is the whole setting: "off" removes it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace wl::autostart {

// $XDG_CONFIG_HOME/autostart/wordlark.desktop; ~/.config stands in for a configuration home
// that is unset, empty or relative (such a value is invalid). None without either.
std::optional<std::filesystem::path> EntryPath(const char* configHome, const char* home);

// The entry's text: `wordlark --tray`, skipped by the session once the program is gone.
std::string EntryText();

// Writes the entry, creating missing folders for the owner only; replaces an older entry.
// Throws std::filesystem::filesystem_error.
void Enable(const std::filesystem::path& entry);

// Removes the entry when there is one. Throws std::filesystem::filesystem_error.
void Disable(const std::filesystem::path& entry);

}  // namespace wl::autostart
