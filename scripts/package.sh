#!/usr/bin/env bash
# Builds the Debian package of Wordlark, wordlark_<version>_<arch>.deb, after installing what
# is missing on Debian 12, and prints its path (the tools' own output goes to the standard
# error). Install it with: sudo apt install ./<that file>
# Usage: scripts/package.sh [BUILD_DIR]   (by default build/linux, the preset's)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/linux}

scripts/install-deps.sh >&2
cmake --preset linux -B "$build" >/dev/null
# Only what the package holds; the target 'package' would build the tests as well.
cmake --build "$build" --target wordlark dsmouse package_files >&2
cpack --config "$build/CPackConfig.cmake" -B "$build" >&2
realpath "$(ls -t "$build"/wordlark_*.deb | head -1)"
