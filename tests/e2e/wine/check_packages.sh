#!/usr/bin/env bash
# Checks the Windows packages of both builds (made by their 'package' target): the installer
# wordlark-<version>-<arch>-setup.exe is a GUI program of the build's format (PE32 for win32,
# PE32+ for win64, so that it runs where the program does) and holds wordlark.exe,
# dsmouse.dll, the licences, the thesaurus data and the uninstaller; the zip
# wordlark-<version>-<arch>.zip holds exactly the program, its library, the licences and the
# thesaurus data in one folder. The program and library in both are byte for byte the ones
# built, which check_binaries.sh checks; the thesaurus data are Debian's files byte for byte.
#
#   tests/e2e/wine/check_packages.sh [BUILD_ROOT]      (default build)
set -euo pipefail
root=${1:-build}
work=$(mktemp -d /tmp/wordlark-packages.XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
  echo "FAIL: $*"
  failed=1
}

# What both packages install, beside the uninstaller: the program, its library, the licences
# (its own and hunspell's, whose library it carries) and the English thesaurus data with theirs.
contents=(wordlark.exe dsmouse.dll licence.txt hunspell-licence.txt hunspell-MPL-1.1.txt
  thesaurus/th_en_US_v2.dat thesaurus/th_en_US_v2.idx thesaurus/th_en_US_v2-licence.txt
  thesaurus/en_US.aff thesaurus/en_US.dic thesaurus/en_US-licence.txt
  thesaurus/verb.exc thesaurus/noun.exc thesaurus/adj.exc thesaurus/adv.exc
  thesaurus/wordnet-licence.txt)

# Each packed data file and the Debian file it comes from.
declare -A debian_files=(
  [thesaurus/th_en_US_v2.dat]=/usr/share/mythes/th_en_US_v2.dat
  [thesaurus/th_en_US_v2.idx]=/usr/share/mythes/th_en_US_v2.idx
  [thesaurus/th_en_US_v2-licence.txt]=/usr/share/doc/mythes-en-us/copyright
  [thesaurus/en_US.aff]=/usr/share/hunspell/en_US.aff
  [thesaurus/en_US.dic]=/usr/share/hunspell/en_US.dic
  [thesaurus/en_US-licence.txt]=/usr/share/doc/hunspell-en-us/copyright
  [thesaurus/verb.exc]=/usr/share/wordnet/verb.exc
  [thesaurus/noun.exc]=/usr/share/wordnet/noun.exc
  [thesaurus/adj.exc]=/usr/share/wordnet/adj.exc
  [thesaurus/adv.exc]=/usr/share/wordnet/adv.exc
  [thesaurus/wordnet-licence.txt]=/usr/share/doc/wordnet-base/copyright)

same_as_built() {  # FOLDER BUILD WHERE: the packed program and library are the built ones
  local name
  for name in wordlark.exe dsmouse.dll; do
    cmp -s "$1/$name" "$2/bin/$name" || fail "$name in $3 is not the one built in $2"
  done
  for name in "${!debian_files[@]}"; do
    cmp -s "$1/$name" "${debian_files[$name]}" || fail "$name in $3 is not ${debian_files[$name]}"
  done
}

check() {  # ARCH TOOL MAGIC
  local arch=$1 tool=$2 magic=$3 build="$root/$1" version setup zip dump entries
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
  setup="$build/wordlark-$version-$arch-setup.exe"
  zip="$build/wordlark-$version-$arch.zip"

  if [ -f "$setup" ]; then
    dump=$("$tool" -p "$setup" 2>/dev/null) || dump=
    grep -qE "^Magic[[:space:]]+$magic" <<<"$dump" || fail "$setup is not $magic"
    grep -qE '^Subsystem[[:space:]]+00000002' <<<"$dump" || fail "$setup is no GUI program"
    entries=$(7zz l -slt "$setup" | sed -n 's/^Path = //p' | tr '\\' /)
    for name in "${contents[@]}" Uninstall.exe; do
      grep -qx "$name" <<<"$entries" || fail "$setup does not install $name"
    done
    mkdir -p "$work/$arch-setup"
    7zz x -y -o"$work/$arch-setup" "$setup" wordlark.exe dsmouse.dll thesaurus >/dev/null
    same_as_built "$work/$arch-setup" "$build" "$setup"
  else
    fail "$setup is missing"
  fi

  if [ -f "$zip" ]; then
    entries=$(unzip -Z1 "$zip" | grep -v '/$' | sort | tr '\n' ' ')
    local folder="wordlark-$version-$arch" expected
    expected=$(printf "$folder/%s\n" "${contents[@]}" | sort | tr '\n' ' ')
    [ "$entries" == "$expected" ] || fail "$zip holds: $entries"
    unzip -q -o "$zip" -d "$work/$arch-zip"
    same_as_built "$work/$arch-zip/$folder" "$build" "$zip"
  else
    fail "$zip is missing"
  fi
}

check win32 i686-w64-mingw32-objdump 010b
check win64 x86_64-w64-mingw32-objdump 020b
[ "$failed" == 0 ] && echo "PASS: installers and zips, win32 and win64: format and contents"
exit "$failed"
