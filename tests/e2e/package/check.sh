#!/usr/bin/env bash
# The Debian package as a user meets it: linted, installed with apt-get, the installed program
# checked (its options, the start at login, the gesture in mousepad), removed without a trace.
# It installs and removes the package wordlark on this machine: run it as root or with sudo,
# where no wordlark of the user's own is installed.
# Usage: check.sh BUILD_DIR
#   BUILD_DIR  a Linux build after its target 'package': the .deb and the end-to-end tools
set -euo pipefail
HERE=$(dirname "$(realpath "$0")")
BUILD=$(realpath "$1")
DEB=$(ls -t "$BUILD"/wordlark_*.deb 2>/dev/null | head -1 || true)
TOOLS=$BUILD/tests/e2e/x11
PROGRAM=/usr/bin/wordlark

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
step() { echo "package: $*"; }
sudo_() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
apt_get() {
  sudo_ env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=600 "$@"
}
installed() { dpkg-query -W -f='${Status}' wordlark 2>/dev/null | grep -q 'install ok installed'; }

[ -f "$DEB" ] || fail "no wordlark_*.deb in $BUILD: build its target 'package' first"
installed && fail "the package wordlark is installed already; this check installs and removes" \
  "its own: remove it first (apt-get remove wordlark)"

WORK=$(mktemp -d /tmp/wordlark-package.XXXXXX)
cleanup() {
  if installed; then apt_get remove wordlark >/dev/null; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

step "lintian $(basename "$DEB")"
status=0
lintian --fail-on error "$DEB" >"$WORK/lintian.txt" 2>&1 || status=$?
grep -v '^running with root privileges' "$WORK/lintian.txt" | sed 's/^/  /' || true
[ "$status" -eq 0 ] || fail "lintian found errors"

step "apt-get install $(basename "$DEB")"
apt_get install "$DEB" >/dev/null

step "the installed files"
for file in /usr/lib/wordlark/wordlark /usr/lib/wordlark/libdsmouse.so \
  /usr/share/applications/wordlark.desktop /usr/share/man/man1/wordlark.1.gz \
  /usr/share/doc/wordlark/copyright /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,256x256}/apps/wordlark.png; do
  [ -f "$file" ] || fail "$file is not installed"
done
[ "$(readlink -f "$PROGRAM")" = /usr/lib/wordlark/wordlark ] || fail "$PROGRAM is not the program"
desktop-file-validate /usr/share/applications/wordlark.desktop || fail "the desktop entry"
appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml >/dev/null ||
  fail "the AppStream metainfo: $(appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml)"

step "--help, --version, an unknown option"
"$PROGRAM" --help | grep -q '^Usage: wordlark' || fail "--help"
version=$(dpkg-query -W -f='${Version}' wordlark)
said=$("$PROGRAM" --version) || fail "--version ended with status $?"
[ "$said" = "Wordlark $version" ] || fail "--version said '$said'"
status=0
"$PROGRAM" --bogus >/dev/null 2>"$WORK/unknown-option.txt" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status"
grep -q "unknown option '--bogus'" "$WORK/unknown-option.txt" ||
  fail "an unknown option: $(cat "$WORK/unknown-option.txt")"

step "--autostart on, the login start in the tray, --autostart off"
"$HERE/login_start.sh" "$PROGRAM" "$TOOLS"

step "the gesture in mousepad"
"$HERE/../x11/scenario.sh" "$PROGRAM" "$TOOLS" gesture_replaces_word

step "apt-get remove wordlark"
apt_get remove wordlark >/dev/null
installed && fail "still installed"
for path in /usr/lib/wordlark "$PROGRAM" /usr/share/applications/wordlark.desktop; do
  [ ! -e "$path" ] || fail "$path is left after the removal"
done
apt_get purge wordlark >/dev/null # dpkg's own record of it too: the machine as it was
step "passed"
