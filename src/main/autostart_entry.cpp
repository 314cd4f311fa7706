#include "main/autostart_entry.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace wl::autostart {
namespace fs = std::filesystem;

namespace {

bool IsSetAndAbsolute(const char* value) {
  return value != nullptr && fs::path(value).is_absolute();
}

// The XDG base directories are created with permission 0700 when missing.
void CreateFoldersForOwner(const fs::path& folder) {
  if (folder.empty() || fs::is_directory(folder)) return;
  CreateFoldersForOwner(folder.parent_path());
  fs::create_directory(folder);
  fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace

std::optional<fs::path> EntryPath(const char* configHome, const char* home) {
  fs::path base;
  if (IsSetAndAbsolute(configHome)) {
    base = configHome;
  } else if (IsSetAndAbsolute(home)) {
    base = fs::path(home) / ".config";
  } else {
    return std::nullopt;
  }
  return base / "autostart" / "wordlark.desktop";
}

std::string EntryText() {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Wordlark\n"
         "Comment=Synonyms for the selected word: hold Alt and right-click it\n"
         "Exec=wordlark --tray\n"
         "TryExec=wordlark\n"
         "Icon=wordlark\n"
         "Terminal=false\n";
}

void Enable(const fs::path& entry) {
  CreateFoldersForOwner(entry.parent_path());
  errno = 0;
  std::ofstream out(entry, std::ios::binary | std::ios::trunc);
  if (out) out << EntryText();
  if (out) out.close();
  if (!out) {
    throw fs::filesystem_error("cannot write", entry,
                               std::error_code(errno ? errno : EIO, std::generic_category()));
  }
}

void Disable(const fs::path& entry) {
  fs::remove(entry);
}

}  // namespace wl::autostart
