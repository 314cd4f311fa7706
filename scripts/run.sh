#!/usr/bin/env bash
# Starts Wordlark on the current X display: installs what is missing (Debian 12), builds the
# program and its hook library, and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."

no_display() {
  echo "Wordlark needs an X display, and $1." >&2
  echo "Run this from a terminal of your desktop session (X11; under Wayland, XWayland" >&2
  echo "provides one), or set DISPLAY to the display to use." >&2
  exit 1
}

[ -n "${DISPLAY:-}" ] || no_display "DISPLAY is not set"
scripts/install-deps.sh
xdpyinfo >/dev/null 2>&1 || no_display "the display '$DISPLAY' cannot be opened"
cmake --preset linux >/dev/null
cmake --build --preset linux --target wordlark dsmouse
exec build/linux/bin/wordlark
