#!/usr/bin/env bash
# Builds Wordlark and runs every test, on a fresh Debian 12 machine included.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset linux >/dev/null
cmake --build --preset linux
ctest --preset linux
# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (its own build).
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan
# The thesaurus's fuzz targets, 30 seconds each (clang, its own build).
scripts/fuzz.sh 30
# Every benchmark built (none run), so that none of them stops building unnoticed.
cmake -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWORDLARK_BENCH=ON >/dev/null; cmake --build build/bench --target benchmarks

# The Windows program, 32-bit (as it ships) and 64-bit (the build that runs under Wine here).
for preset in win32 win64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
done
tests/e2e/wine/check_binaries.sh build
# Their installers and zips (format and contents); then every Wine scenario runs the program
# that the 64-bit installer installs, and ends with its uninstaller.
for preset in win32 win64; do cmake --build --preset "$preset" --target package >/dev/null; done
tests/e2e/wine/check_packages.sh build
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/win64/CMakeCache.txt)
tests/e2e/wine/run.sh build/win64 "build/win64/wordlark-$version-win64-setup.exe"
# The Debian package from the Linux build: linted, installed with apt-get, the installed program
# checked (its options, the start at login, the gesture in mousepad), removed. Last: it installs
# the package's recommendations on this machine.
scripts/package.sh build/linux >/dev/null
tests/e2e/package/check.sh build/linux
