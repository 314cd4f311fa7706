#!/usr/bin/env bash
# Builds Wordlark and runs every test, on a fresh Debian 12 machine included.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux
ctest --preset linux
