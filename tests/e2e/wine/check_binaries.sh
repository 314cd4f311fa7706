#!/usr/bin/env bash
# Checks what the two Windows builds produced: wordlark.exe a GUI program and dsmouse.dll a
# library, PE32 from the win32 preset and PE32+ from win64, importing nothing but Windows' own
# DLLs (the runtime is linked in), and the library exporting its five functions under their
# plain names. wordlark.exe carries its resources: the icon's six images, the version
# information, and the manifest with common controls 6 and per-monitor DPI awareness v2.
#
#   tests/e2e/wine/check_binaries.sh [BUILD_ROOT]      (default build)
set -euo pipefail
root=${1:-build}
system_dlls='^(KERNEL32|USER32|GDI32|SHELL32|ole32|OLEAUT32|ADVAPI32|msvcrt)\.dll$'
exports=(AddMouseWindow RemoveMouseWindow SetDiscard SetMouseHook SetMoveCallback)
failed=0

fail() {
  echo "FAIL: $*"
  failed=1
}

check() {  # FILE TOOL MAGIC GUI
  local file=$1 tool=$2 magic=$3 gui=$4 dump
  [ -f "$file" ] || { fail "$file is missing"; return; }
  dump=$("$tool" -p "$file" 2>/dev/null) || { fail "$file is not $magic"; return; }
  grep -qE "^Magic[[:space:]]+$magic" <<<"$dump" || fail "$file is not $magic"
  if [ "$gui" == gui ]; then
    grep -qE '^Subsystem[[:space:]]+00000002' <<<"$dump" || fail "$file is no GUI program"
  fi
  while read -r dll; do
    [[ "$dll" =~ $system_dlls ]] || fail "$file needs $dll"
  done < <(sed -n 's/^[[:space:]]*DLL Name: //p' <<<"$dump")
  if [[ "$file" == *.exe ]]; then
    local resources
    resources=$("${tool%objdump}windres" -i "$file" -O rc 2>/dev/null) || resources=
    [ "$(grep -c 'RT_ICON \*/$' <<<"$resources")" == 6 ] || fail "$file lacks its icon's six images"
    for what in 'VERSIONINFO' 'VALUE "ProductName", "Wordlark"' 'RT_MANIFEST' 'Common-Controls' \
      '>PerMonitorV2<' '>true</dpiAware>'; do
      grep -qF "$what" <<<"$resources" || fail "$file has no $what in its resources"
    done
  fi
  if [[ "$file" == *.dll ]]; then
    for name in "${exports[@]}"; do
      grep -qE "\] $name\$" <<<"$dump" || fail "$file does not export $name"
    done
  fi
}

check "$root/win32/bin/wordlark.exe" i686-w64-mingw32-objdump 010b gui
check "$root/win32/bin/dsmouse.dll" i686-w64-mingw32-objdump 010b library
check "$root/win64/bin/wordlark.exe" x86_64-w64-mingw32-objdump 020b gui
check "$root/win64/bin/dsmouse.dll" x86_64-w64-mingw32-objdump 020b library
[ "$failed" == 0 ] &&
  echo "PASS: wordlark.exe and dsmouse.dll, PE32 and PE32+, system DLLs only, the program's resources"
exit "$failed"
