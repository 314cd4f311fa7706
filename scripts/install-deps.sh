#!/usr/bin/env bash
# Installs the Debian 12 packages that building and testing Wordlark need. Idempotent and
# quiet: packages already there are not touched, and a busy package manager is waited for.
set -euo pipefail

packages=(
  # build and unit tests
  cmake ninja-build g++ libgtest-dev pkg-config
  # the embedded thesaurus: the stemmer's library, and English data for its tests and use
  # (wordnet-base: the lists of irregular English forms; mythes-de: a second language)
  libhunspell-dev hunspell-en-us mythes-en-us wordnet-base mythes-de
  # the thesaurus's fuzz targets (scripts/fuzz.sh): clang and libFuzzer
  clang-14 libfuzzer-14-dev
  # the thesaurus benchmark's comparison: Debian's libmythes (linked into bench/ only)
  libmythes-dev
  # the Linux program: Qt 6 widgets, Xlib with XTest and XInput 2, glib for the hook library
  qt6-base-dev libx11-dev libxtst-dev libxi-dev libxfixes-dev libglib2.0-dev
  # ... the keyboard's layout read from the server for typing (xkbcommon over Xlib's xcb)
  libxkbcommon-x11-dev libx11-xcb-dev
  # ... its Wayland parts: libwayland-client, xkbcommon, wayland-scanner and the protocol files
  # (wlroots' ones as plain files in librust-wayland-protocols-dev)
  libwayland-dev libxkbcommon-dev wayland-protocols librust-wayland-protocols-dev
  # fonts of the help window (metric-compatible with the window's faces)
  fonts-liberation fonts-dejavu-core
  # end-to-end tests: a headless X server, a tray host, a foreign editor, the user's hands
  xvfb xauth x11-utils x11-xserver-utils xdotool xclip trayer mousepad
  # ... and a terminal, which the gesture must neither interrupt nor type into
  xterm
  # ... and on Wayland: a headless sway with XWayland, screenshots, the clipboard's tools, Qt's
  # Wayland platform for the Qt editor, jq for sway's window tree
  sway xwayland grim wl-clipboard qt6-wayland jq
  # ... and a clipboard manager that takes the clipboard over at exit (xfsettingsd owns
  # CLIPBOARD_MANAGER; its settings store wants a session bus)
  xfce4-settings dbus-daemon
  # ... and one that keeps a history, which must hold only what the user copied
  copyq
  # the Debian package: built (dpkg-shlibdeps, file) and checked (lintian, AppStream, entries)
  dpkg-dev file lintian appstream desktop-file-utils
  # the Windows program, cross-built (the -posix compilers have std::mutex and std::thread)
  g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix
  # its end-to-end tests: 64-bit Wine in a virtual X server, xdotool as the user's hands
  wine wine64
  # its installer (NSIS) and zip, and the check of what they hold (7-Zip reads installers)
  nsis 7zip unzip
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo_() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_ apt-get -qq -o DPkg::Lock::Timeout=600 update
  # With their recommended packages, as the tests were proven with: Wine draws with its own
  # fonts (fonts-wine) and X extension libraries, which are recommendations, not dependencies.
  sudo_ apt-get -y -qq -o DPkg::Lock::Timeout=600 install "${missing[@]}" >/dev/null
fi

# Libraries that Debian ships no Windows build of, for the Windows program (cmake/hunspell.cmake
# builds hunspell with mingw) and its benchmark (cmake/mythes.cmake, libmythes to compare with):
# Debian's source packages, unpacked into /usr/local/src/wordlark. apt needs a deb-src entry for
# them; one for Debian 12's main archive is added when there is none.
sources=/usr/local/src/wordlark
for source in hunspell mythes; do
  compgen -G "$sources/$source-[0-9]*/" >/dev/null && continue
  if ! grep -rqsE '^(Types:.*deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    echo "Adding Debian 12's source packages to apt's sources"
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' 'Suites: bookworm' \
      'Components: main' 'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
      sudo_ tee /etc/apt/sources.list.d/wordlark-debian-sources.sources >/dev/null
    sudo_ apt-get -qq -o DPkg::Lock::Timeout=600 update
  fi
  echo "Unpacking Debian's $source source package into $sources"
  sudo_ mkdir -p "$sources"
  (cd "$sources" && sudo_ apt-get -qq source "$source" >/dev/null 2>&1) || {
    # The lists may predate the entry: read them anew once.
    sudo_ apt-get -qq -o DPkg::Lock::Timeout=600 update
    (cd "$sources" && sudo_ apt-get -qq source "$source" >/dev/null 2>&1)
  } || { echo "apt-get source $source failed in $sources"; exit 1; }
done
